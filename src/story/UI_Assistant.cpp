#include "story/UI_Assistant.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Text.hpp"
#include "story/Language.hpp"
#include "story/TextWriter.hpp"

namespace ellor {

namespace {
constexpr float kStartDelaySeconds = 1.0f;
constexpr float kSecondsPerCharacter = 0.1f;
} // namespace

PLATFORM_REGISTER(UI_Assistant, type) {
    type.Field("textWriter", &UI_Assistant::textWriter)
        .Field("messageText", &UI_Assistant::messageText)
        .Field("text", &UI_Assistant::text)
        .Field("textRus", &UI_Assistant::textRus);
}

const std::string& UI_Assistant::CurrentText() const {
    return Language::lang() == kRussian ? textRus : text;
}

void UI_Assistant::OnEnabled() {
    // A box shown again starts from an empty label, not from the text it finished with.
    messageText->SetText({});
    StartRoutine(WriteAfter(kStartDelaySeconds));
}

platform::Routine UI_Assistant::WriteAfter(float seconds) {
    co_await platform::Seconds(seconds);
    const std::string& current = CurrentText();
    if (current.empty()) {
        co_return;
    }
    textWriter->AddWriter(messageText, current, kSecondsPerCharacter, true);
}

} // namespace ellor
