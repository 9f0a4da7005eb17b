#pragma once
// Types a text into a label letter by letter, with a voice sound while it types. When the last
// letter is shown the voice stops and, two seconds later, the box's animator gets "End" (the box
// goes away). With invisible characters on, the rest of the text is already in the label but fully
// transparent, so the lines do not move as letters appear. Tags in the text are never cut and cost
// no letter's time.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <string>

namespace platform {
class Animator;
class AudioSource;
class Text;
} // namespace platform

namespace ellor {

class TextWriter final : public platform::Component {
public:
    platform::Ref<platform::Text> uiText; // the label being written; empty when not writing
    std::string textToWrite;
    int characterIndex = 0; // letters shown so far
    float timePerCharacter = 0;
    float timer = 0; // time left to the next letter
    bool invisibleCharacters = false;
    platform::Ref<platform::AudioSource> _voice; // set per scene object

    // Starts writing `text` into `label` from its first letter (the timer keeps its value).
    void AddWriter(platform::Ref<platform::Text> label, std::string text, float secondsPerCharacter,
                   bool invisible);

    bool Writing() const { return static_cast<bool>(uiText); }

private:
    void OnFirstTick() override;
    void OnFrameTick() override;

    void ShowTyped();
    void Finish();
    platform::Routine EndAfter(float seconds);

    platform::Ref<platform::Animator> animator;
};

} // namespace ellor
