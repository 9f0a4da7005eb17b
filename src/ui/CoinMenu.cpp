/*
 * Puts the stored coin balance into a text label and rewrites that label through the same Show
 * each time the balance listener is called.
 */
#include "ui/CoinMenu.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Text.hpp"
#include "progress/CoinBalance.hpp"

#include <string>

namespace ellor {

PLATFORM_REGISTER(CoinMenu, type) {
    type.Field("textScore", &CoinMenu::textScore);
}

void CoinMenu::OnFirstTick() {
    Show(CoinBalance::Read(Context(), score));
    CoinBalance::Listen(*this, [this](int balance) { Show(balance); });
}

void CoinMenu::Show(int balance) {
    score = balance;
    textScore->SetText(std::to_string(score));
}

} // namespace ellor
