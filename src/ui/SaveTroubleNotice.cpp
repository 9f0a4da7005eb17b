/*
 * Connects the save-trouble signal to the on-screen notice.
 */
#include "ui/SaveTroubleNotice.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/storage/SaveTrouble.hpp"
#include "platform/ui/ScreenNotice.hpp"
#include "story/PanelTexts.hpp"

#include <string>

namespace ellor {

void ShowSaveTroubleOnScreen(platform::RunContext& run) {
    // The callback keeps a reference to run, which must outlive it; the text is looked up when
    // trouble begins, not at registration.
    run.Static<platform::SaveTrouble>().OnTroubleBegins([&run] {
        run.Static<platform::ScreenNotice>().Show(std::string(PanelTextFor(PanelText::NotSaved)));
    });
}

} // namespace ellor
