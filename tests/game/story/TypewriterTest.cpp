// Dialogue boxes type their text letter by letter with a voice, then go away: the letter timing
// (long frames reveal several letters), the hidden tail that keeps the lines still, the "End" two
// seconds after the last letter, the assistant's language and start delay, and a box shown again.
#include "StoryKit.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/text/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "story/Language.hpp"
#include "story/TextWriter.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

const std::string kThirty = "Keep to the light, little one!"; // 30 letters
const std::string kRussian = "Держись света!";

// A looping voice, as the boxes' babble is.
json Voice() {
    json voice = Sound("Voice", "hit");
    voice["components"][0]["loop"] = true;
    return voice;
}

// A dialogue box "/Box": its label "Message", its voice "Voice", a writer and (when `assistant`)
// an assistant with these texts; `shown` false leaves the box inactive.
json Box(bool assistant, const std::string& english = kThirty, const std::string& russian = kRussian,
         bool shown = true) {
    json components = {
        {{"type", "Canvas"}}, {{"type", "Animator"}}, {{"type", "TextWriter"}, {"_voice", "/Box/Voice"}}};
    if (assistant) {
        components.push_back({{"type", "UI_Assistant"},
                              {"textWriter", "/Box"},
                              {"messageText", "/Box/Message"},
                              {"text", english},
                              {"textRus", russian}});
    }
    return {{"name", "Box"},
            {"active", shown},
            {"components", components},
            {"children", {LabelObject("Message"), Voice()}}};
}

std::unique_ptr<Harness> BoxScene(const std::string& device, json box) {
    auto game = RunOnDevice(device);
    game->LoadSceneJson(SceneWith({LanguageObject(), std::move(box)}));
    GiveTriggers(*game, "/Box", {"End"});
    return game;
}

ellor::TextWriter& Writer(Harness& game) {
    return game.Find<ellor::TextWriter>("/Box");
}

bool EndFired(Harness& game) {
    return game.Find<Animator>("/Box").IsTriggerSet("End");
}

void Write(Harness& game, const std::string& text, float perLetter, bool invisible) {
    Writer(game).AddWriter(game.Find<Text>("/Box/Message").GetComponent<Text>(), text, perLetter, invisible);
}

} // namespace

// 0.1 s a letter: 30 letters in 3 s, one more every tenth of a second, the voice from the first
// letter to the last, and "End" two seconds after the last.
TEST(TextWriter, TypesALetterEachTickOfItsTimeAndEndsTwoSecondsAfterTheLast) {
    auto game = BoxScene("en", Box(false));
    auto& voice = game->Find<AudioSource>("/Box/Voice");
    game->Frame(0.05f);
    Write(*game, kThirty, 0.1f, true);
    EXPECT_EQ(Plays(*game, voice), 1);
    float typing = 0;
    std::size_t last = 0;
    while (Writer(*game).Writing() && typing < 10) {
        game->Frame(0.05f);
        typing += 0.05f;
        const std::size_t shown = ShownLetters(*game, "/Box/Message");
        EXPECT_GE(shown, last);
        EXPECT_LE(shown - last, 1u) << "at most one letter per 0.05 s frame at 0.1 s a letter";
        EXPECT_NEAR(static_cast<float>(shown), typing / 0.1f, 1.01f) << typing;
        last = shown;
    }
    EXPECT_NEAR(typing, 3.0f, 0.11f);
    EXPECT_EQ(ShownLetters(*game, "/Box/Message"), 30u);
    EXPECT_EQ(Stops(*game, voice), 1);
    game->RunFor(1.9f);
    EXPECT_FALSE(EndFired(*game));
    game->RunFor(0.2f);
    EXPECT_TRUE(EndFired(*game));
    EXPECT_EQ(Plays(*game, voice), 1);
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

struct LongFrameCase {
    std::string name;
    float timerBefore;
    std::size_t letters;
};

class TextWriterLongFrame : public ::testing::TestWithParam<LongFrameCase> {};

// A frame of 0.35 s at 0.1 s a letter reveals 3 or 4 letters, by what was left of the timer.
TEST_P(TextWriterLongFrame, RevealsOneLetterPerElapsedTick) {
    auto game = BoxScene("en", Box(false));
    game->Frame(0.05f);
    Writer(*game).timer = GetParam().timerBefore;
    Write(*game, kThirty, 0.1f, true);
    game->Frame(0.35f);
    EXPECT_EQ(ShownLetters(*game, "/Box/Message"), GetParam().letters);
}

INSTANTIATE_TEST_SUITE_P(Table, TextWriterLongFrame,
                         ::testing::Values(LongFrameCase{"TimerDue", 0.0f, 4},
                                           LongFrameCase{"TimerPartlyRun", 0.06f, 3},
                                           LongFrameCase{"TimerFullTick", 0.1f, 3}),
                         NameOfCase{});

// With invisible characters the label always holds the whole text, the rest in a transparent
// colour, so line breaks never move; without them only the typed head.
TEST(TextWriter, HiddenTailHoldsTheRestOfTheTextWhenAskedFor) {
    for (const bool invisible : {true, false}) {
        auto game = BoxScene("en", Box(false));
        game->Frame(0.05f);
        Writer(*game).timer = 0.05f; // letters fall due half-way through the 0.1 s frames
        Write(*game, "Ab\nЖук", 0.1f, invisible);
        for (int letter = 1; letter <= 6; ++letter) { // the line break is a letter too
            game->Frame(0.1f);
            const std::string label = LabelText(*game, "/Box/Message");
            EXPECT_EQ(ShownLetters(*game, "/Box/Message"), static_cast<std::size_t>(letter));
            if (invisible) {
                EXPECT_EQ(StripTags(label), "Ab\nЖук") << label;
                EXPECT_EQ(label.size(), std::string("Ab\nЖук<color=#00000000></color>").size()) << label;
            } else {
                EXPECT_EQ(CountVisibleCodePoints(label), static_cast<std::size_t>(letter)) << label;
            }
        }
        EXPECT_FALSE(Writer(*game).Writing());
    }
}

// Tags in a text cost no letter's time and are never shown cut; colours in the rest stay hidden.
TEST(TextWriter, TagsInTheTextAreNeverCutNorTimed) {
    auto game = BoxScene("en", Box(false));
    game->Frame(0.05f);
    Writer(*game).timer = 0.05f;
    Write(*game, "<color=yellow>Run</color>!", 0.1f, true);
    for (int letter = 1; letter <= 4; ++letter) {
        game->Frame(0.1f);
        EXPECT_EQ(ShownLetters(*game, "/Box/Message"), static_cast<std::size_t>(letter));
        EXPECT_EQ(StripTags(LabelText(*game, "/Box/Message")), "Run!");
    }
    EXPECT_FALSE(Writer(*game).Writing()) << "four letters take four ticks";
}

// No time per letter would count down forever: the whole text shows at once and the box ends.
TEST(TextWriter, NoTimePerLetterShowsTheWholeTextAtOnce) {
    auto game = BoxScene("en", Box(false));
    game->Frame(0.05f);
    Write(*game, kThirty, 0.0f, true);
    game->Frame(0.05f);
    EXPECT_EQ(ShownLetters(*game, "/Box/Message"), 30u);
    EXPECT_FALSE(Writer(*game).Writing());
    game->RunFor(2.1f);
    EXPECT_TRUE(EndFired(*game));
}

struct AssistantCase {
    std::string name;
    std::string device;
    std::string expected;
};

class UiAssistantLanguage : public ::testing::TestWithParam<AssistantCase> {};

// A second after the start the box types the current language's text, at 0.1 s a letter.
TEST_P(UiAssistantLanguage, TypesTheCurrentLanguagesTextASecondAfterTheStart) {
    auto game = BoxScene(GetParam().device, Box(true));
    auto& voice = game->Find<AudioSource>("/Box/Voice");
    game->RunFor(0.95f);
    EXPECT_EQ(LabelText(*game, "/Box/Message"), "");
    EXPECT_EQ(Plays(*game, voice), 0);
    game->RunFor(0.1f);
    EXPECT_TRUE(Writer(*game).Writing());
    EXPECT_EQ(Writer(*game).textToWrite, GetParam().expected);
    EXPECT_FLOAT_EQ(Writer(*game).timePerCharacter, 0.1f);
    EXPECT_TRUE(Writer(*game).invisibleCharacters);
    EXPECT_EQ(Plays(*game, voice), 1);
    game->RunFor(0.1f * static_cast<float>(CountVisibleCodePoints(GetParam().expected)) + 0.1f);
    EXPECT_EQ(StripTags(LabelText(*game, "/Box/Message")), GetParam().expected);
    EXPECT_FALSE(Writer(*game).Writing());
}

INSTANTIATE_TEST_SUITE_P(Table, UiAssistantLanguage,
                         ::testing::Values(AssistantCase{"English", "en", kThirty},
                                           AssistantCase{"Russian", "ru", kRussian}),
                         NameOfCase{});

// Switching the language while a box types leaves the text it is typing alone.
TEST(UiAssistant, LanguageChangeWhileTypingKeepsTheTypedText) {
    auto game = BoxScene("en", Box(true));
    game->RunFor(1.5f);
    ASSERT_TRUE(Writer(*game).Writing());
    ellor::Language::ChangeLanguage(ellor::kRussian);
    game->RunFor(4.0f);
    EXPECT_EQ(StripTags(LabelText(*game, "/Box/Message")), kThirty);
    EXPECT_EQ(game->prefs->GetString("Language", ""), "1");
}

// A box whose "End" put it away, shown again by its zone, types its text again from the first
// letter, with its voice, and goes away again.
TEST(UiAssistant, ABoxShownAgainTypesAgain) {
    auto game = BoxScene("en", Box(true, "Hello there", "Привет"));
    auto& voice = game->Find<AudioSource>("/Box/Voice");
    for (int showing = 1; showing <= 2; ++showing) {
        game->RunFor(1.05f);
        EXPECT_TRUE(Writer(*game).Writing()) << showing;
        EXPECT_LE(ShownLetters(*game, "/Box/Message"), 1u) << "starts from the first letter";
        game->RunFor(1.2f);
        EXPECT_EQ(StripTags(LabelText(*game, "/Box/Message")), "Hello there");
        game->RunFor(2.1f);
        EXPECT_TRUE(EndFired(*game)) << showing;
        EXPECT_EQ(Plays(*game, voice), showing);
        // The end animation puts the box away; a zone shows it again.
        game->Find<Animator>("/Box").ResetTrigger("End");
        game->Object("/Box").SetActive(false);
        game->Frame();
        game->Object("/Box").SetActive(true);
        EXPECT_EQ(LabelText(*game, "/Box/Message"), "") << "not the old text";
    }
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

// An empty text is never handed to the writer: the box stays quiet and never ends by itself.
TEST(UiAssistant, AnEmptyTextIsNotTyped) {
    auto game = BoxScene("ru", Box(true, "Only English", ""));
    auto& voice = game->Find<AudioSource>("/Box/Voice");
    game->RunFor(4.0f);
    EXPECT_FALSE(Writer(*game).Writing());
    EXPECT_EQ(Plays(*game, voice), 0);
    EXPECT_FALSE(EndFired(*game));
}
