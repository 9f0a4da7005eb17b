#pragma once
// The player's coin balance, stored under "coin". Every reader takes it through Read, which sets
// aside a value that cannot be a balance; and whoever changes it while a label shows it (the shop
// after a purchase) announces the new balance, so a label that read it once can follow:
//
//   CoinBalance::Listen(*this, [this](int balance) { textScore->SetText(std::to_string(balance)); });
//   CoinBalance::Announce(Context(), _coins);
#include <functional>
#include <string_view>

namespace platform {
class Component;
class RunContext;
} // namespace platform

namespace ellor::CoinBalance {

inline constexpr std::string_view kKey = "coin";

// The stored balance; `fallback` when nothing is stored. A value of another type or below zero is
// replaced by `fallback` too, said once on the engine log.
int Read(platform::RunContext& run, int fallback);

// Calls `onChange` with every announced balance for as long as `owner` exists.
void Listen(platform::Component& owner, std::function<void(int balance)> onChange);
// Tells every listener of the run the new balance (after it has been stored).
void Announce(platform::RunContext& run, int balance);

} // namespace ellor::CoinBalance
