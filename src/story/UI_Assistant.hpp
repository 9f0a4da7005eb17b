#pragma once
// Hands a dialogue box's writer its text in the current language a second after the box shows:
// at the scene's start for a box that starts shown, and again each time a zone shows the box, so a
// box shown again types its text again. An empty text is not handed over.
//
// A tutorial hint names its text in the hint table (`hint`) instead of holding its own: it is typed
// in the wording of the controls driving the hero when the box writes (the on-screen buttons while
// touch drives, the keys otherwise), so a hint never names a key to a player using fingers.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "story/HintTexts.hpp"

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
    std::string text;               // English
    std::string textRus;            // Russian
    HintText hint = HintText::None; // set per scene object, by name ("RunAndJump")

    // The text of the current language (and, for a hint, of the controls in use).
    std::string CurrentText() const;

private:
    void OnEnabled() override;
    Controls ControlsInUse() const;

    platform::Routine WriteAfter(float seconds);
};

} // namespace ellor
