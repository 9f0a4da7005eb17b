#pragma once
// Hands a dialogue box's writer its text in the current language a second after the box shows:
// at the scene's start for a box that starts shown, and again each time a zone shows the box, so a
// box shown again types its text again. An empty text is not handed over.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <string>

namespace platform {
class Text;
} // namespace platform

namespace ellor {

class TextWriter;

class UI_Assistant final : public platform::Component {
public:
    platform::Ref<TextWriter> textWriter;
    platform::Ref<platform::Text> messageText;
    std::string text;    // English
    std::string textRus; // Russian

    // The text of the current language.
    const std::string& CurrentText() const;

private:
    void OnEnabled() override;

    platform::Routine WriteAfter(float seconds);
};

} // namespace ellor
