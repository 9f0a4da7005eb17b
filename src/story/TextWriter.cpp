/*
 * Reveals a text over several frames. AddWriter stores the job and starts the voice, OnFrameTick
 * turns elapsed time into letters, ShowTyped rebuilds the label for the current count, and Finish
 * ends the job. The label reference doubles as the running flag: while it is empty, frame ticks do
 * nothing.
 */
#include "story/TextWriter.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/text/RichText.hpp"
#include "platform/ui/Text.hpp"

namespace ellor {

namespace {
constexpr float kEndDelaySeconds = 2.0f;
// The last two hex digits are the alpha, so 00 makes the letters invisible while they still take
// up room.
constexpr const char* kHiddenOpen = "<color=#00000000>";
constexpr const char* kHiddenClose = "</color>";
} // namespace

PLATFORM_REGISTER(TextWriter, type) {
    type.Field("uiText", &TextWriter::uiText)
        .Field("textToWrite", &TextWriter::textToWrite)
        .Field("characterIndex", &TextWriter::characterIndex)
        .Field("timePerCharacter", &TextWriter::timePerCharacter)
        .Field("timer", &TextWriter::timer)
        .Field("invisibleCharacters", &TextWriter::invisibleCharacters)
        .Field("_voice", &TextWriter::_voice);
}

void TextWriter::OnFirstTick() {
    animator = GetComponent<platform::Animator>();
}

void TextWriter::AddWriter(platform::Ref<platform::Text> label, std::string text, float secondsPerCharacter,
                           bool invisible) {
    uiText = std::move(label);
    textToWrite = std::move(text);
    timePerCharacter = secondsPerCharacter;
    invisibleCharacters = invisible;
    characterIndex = 0;
    // The voice speaks while letters appear: it starts with the typing, also when a box shown again
    // types its text again.
    _voice->Play();
}

void TextWriter::OnFrameTick() {
    if (!uiText) {
        return;
    }
    // Counts letters without tags, to match characterIndex, which is not a byte position.
    const int letters = static_cast<int>(platform::CountVisibleCodePoints(textToWrite));
    if (timePerCharacter <= 0) {
        // No time per letter: the whole text at once (counting down by nothing would never end).
        characterIndex = letters;
        ShowTyped();
        Finish();
        return;
    }
    timer -= Time().DeltaTime();
    // One long frame can owe several letters. With 0.1 s per letter, a timer at 0 and a 0.25 s
    // frame, the timer goes from -0.25 to -0.15, -0.05 and 0.05, so three letters appear.
    while (timer <= 0) {
        timer += timePerCharacter;
        ++characterIndex;
        ShowTyped();
        if (characterIndex >= letters) {
            Finish();
            return;
        }
    }
}

void TextWriter::ShowTyped() {
    // The cut is a byte length, which differs from the letter count once tags or Cyrillic letters
    // come before it.
    const std::size_t cut =
        platform::VisiblePrefixLength(textToWrite, static_cast<std::size_t>(characterIndex));
    std::string shown = textToWrite.substr(0, cut);
    if (invisibleCharacters) {
        shown += kHiddenOpen;
        // Colour tags are removed from the hidden rest because an inner colour would override the
        // transparent one and show letters early.
        shown += platform::StripColorTags(std::string_view(textToWrite).substr(cut));
        shown += kHiddenClose;
    }
    uiText->SetText(std::move(shown));
}

void TextWriter::Finish() {
    _voice->Stop();
    // Emptying the label makes Writing() false and stops the frame ticks, so Finish runs once per
    // text.
    uiText = {};
    StartRoutine(EndAfter(kEndDelaySeconds));
}

platform::Routine TextWriter::EndAfter(float seconds) {
    co_await platform::Seconds(seconds);
    animator->SetTrigger("End");
}

} // namespace ellor
