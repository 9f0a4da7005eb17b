/*
 * Feeds a dialogue box's TextWriter. Enabling the box clears the label and starts a short wait,
 * after which the text is chosen and handed over for typing. The choice is made after the wait, so
 * a language or control change during that second still counts.
 */
#include "story/UI_Assistant.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Text.hpp"
#include "player/ActiveMover.hpp"
#include "story/Language.hpp"
#include "story/TextWriter.hpp"

namespace platform {
template <> struct EnumNames<ellor::HintText> {
    using T = ellor::HintText;
    static constexpr std::pair<T, const char*> names[] = {{T::None, "None"},
                                                          {T::RunAndJump, "RunAndJump"},
                                                          {T::DropThrough, "DropThrough"},
                                                          {T::SecondPower, "SecondPower"},
                                                          {T::ThirdPower, "ThirdPower"},
                                                          {T::CarryKey, "CarryKey"}};
};
} // namespace platform

namespace ellor {

namespace {
constexpr float kStartDelaySeconds = 1.0f;
// At this pace a 30-letter text takes about 3 seconds to type.
constexpr float kSecondsPerCharacter = 0.1f;
} // namespace

PLATFORM_REGISTER(UI_Assistant, type) {
    type.Field("textWriter", &UI_Assistant::textWriter)
        .Field("messageText", &UI_Assistant::messageText)
        .Field("text", &UI_Assistant::text)
        .Field("textRus", &UI_Assistant::textRus)
        .Field("hint", &UI_Assistant::hint);
}

// The first mover found in the scene decides. A scene without one counts as played with keys.
Controls UI_Assistant::ControlsInUse() const {
    const auto movers = GetScene().FindAll<ActiveMover>();
    return !movers.empty() && movers.front()->TouchDrives() ? Controls::Touch : Controls::Keys;
}

std::string UI_Assistant::CurrentText() const {
    // A hint takes precedence: the box's own two texts are used only when it is None.
    if (hint != HintText::None) {
        return std::string(HintTextIn(hint, Language::lang(), ControlsInUse()));
    }
    return Language::lang() == kRussian ? textRus : text;
}

void UI_Assistant::OnEnabled() {
    // A box shown again starts from an empty label, not from the text it finished with.
    messageText->SetText({});
    // The wait starts anew on every enabling, which is what makes a reopened box type again.
    StartRoutine(WriteAfter(kStartDelaySeconds));
}

platform::Routine UI_Assistant::WriteAfter(float seconds) {
    co_await platform::Seconds(seconds);
    const std::string current = CurrentText();
    // Handing over an empty text would still start the voice, because AddWriter plays it
    // unconditionally.
    if (current.empty()) {
        co_return;
    }
    // The final true asks for the untyped rest to be laid out transparently from the start.
    textWriter->AddWriter(messageText, current, kSecondsPerCharacter, true);
}

} // namespace ellor
