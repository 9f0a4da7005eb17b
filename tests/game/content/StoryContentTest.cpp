// The story's content: in the shipped scenes a dialogue box is never handed an empty text, so every
// box has its words in English and in Russian (a hint for keys and for touch), and level 1 opens with
// the story and has Dreamwin's speech and its hints, typed in the wording of the controls in use; the
// rogue's and the druid's parts, ready for their levels, speak when the hero comes. Dreamwin hums
// from where it floats until it is struck down.
#include "ContentLevel.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Text.hpp"
#include "story/IntroCam.hpp"
#include "story/Language.hpp"
#include "story/TextWriter.hpp"
#include "story/UI_Assistant.hpp"
#include "support/CaseName.hpp"
#include "support/Harness.hpp"
#include "support/HeroKit.hpp"
#include "ui/TouchControlsOption.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(StoryContent, EveryDialogueBoxHasItsTextInBothLanguages) {
    Harness game;
    int boxes = 0;
    for (const auto& entry : game.engine->Scenes().BuildList()) {
        ASSERT_TRUE(game.engine->Scenes().SwitchNow(entry)) << entry.file;
        for (const auto& box : game.GetScene().FindAll<ellor::UI_Assistant>(true)) {
            ++boxes;
            if (box->hint != ellor::HintText::None) {
                for (int language : {ellor::kEnglish, ellor::kRussian}) {
                    for (ellor::Controls controls : {ellor::Controls::Keys, ellor::Controls::Touch}) {
                        EXPECT_FALSE(ellor::HintTextIn(box->hint, language, controls).empty())
                            << entry.file << ": " << box->Object().Path() << " language " << language;
                    }
                }
                EXPECT_TRUE(box->textWriter && box->messageText)
                    << entry.file << ": " << box->Object().Path();
                continue;
            }
            EXPECT_FALSE(box->text.empty())
                << entry.file << ": " << box->Object().Path() << " has no English text";
            EXPECT_FALSE(box->textRus.empty())
                << entry.file << ": " << box->Object().Path() << " has no Russian text";
            EXPECT_TRUE(box->textWriter && box->messageText) << entry.file << ": " << box->Object().Path();
        }
        if (entry.index == 1) {
            EXPECT_EQ(game.GetScene().FindAll<ellor::IntroCam>(true).size(), 1u)
                << "level 1 opens with the story";
            EXPECT_GE(game.GetScene().FindAll<ellor::UI_Assistant>(true).size(), 4u)
                << "Dreamwin's speech and the three hints";
        }
    }
    EXPECT_GT(boxes, 0);
}

namespace {

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the text names a key (a lone letter of the game's keys, Space) or the keyboard: a touch
// hint must do neither.
bool NamesAKey(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool lone =
            (i == 0 || !IsLatinLetter(text[i - 1])) && (i + 1 == text.size() || !IsLatinLetter(text[i + 1]));
        if (lone && std::string_view("ADSLKJW").find(text[i]) != std::string_view::npos) {
            return true;
        }
    }
    for (const char* word : {"Space", "пробел", "клавиш"}) {
        if (text.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct HintCase {
    std::string name;
    int language;
    bool touch; // the touch controls on, as on a phone
};

class LevelOneHint : public ::testing::TestWithParam<HintCase> {};

// Level 1's hints as a player meets them: the first one types its keys wording with the keys and its
// touch wording with fingers, in either language, and the touch wording names no key.
TEST_P(LevelOneHint, TypesTheWordingOfTheControlsInUse) {
    const HintCase& c = GetParam();
    Harness game;
    game.prefs->SetString("Language", std::to_string(c.language));
    game.Context().Static<AppActivity>().touchScreen = c.touch;
    game.LoadSceneFile("scenes/level01.json");
    ASSERT_TRUE(ellor::testing::SkipIntro(game));
    const std::string box = "/HintRun/Box";
    auto& writer = game.Find<ellor::TextWriter>(box);
    ASSERT_TRUE(game.RunUntil([&] { return writer.Writing(); }, 300));
    ASSERT_TRUE(game.RunUntil([&] { return !writer.Writing(); }, 60 * 20));
    const std::string typed = game.Find<ellor::UI_Assistant>(box).messageText->text;
    const ellor::Controls controls = c.touch ? ellor::Controls::Touch : ellor::Controls::Keys;
    const std::string wording(ellor::HintTextIn(ellor::HintText::RunAndJump, c.language, controls));
    EXPECT_TRUE(typed.starts_with(wording)) << typed; // the writer closes it with an empty colour tag
    EXPECT_EQ(NamesAKey(typed), !c.touch) << typed;
}

INSTANTIATE_TEST_SUITE_P(Controls, LevelOneHint,
                         ::testing::Values(HintCase{"KeysEnglish", ellor::kEnglish, false},
                                           HintCase{"KeysRussian", ellor::kRussian, false},
                                           HintCase{"TouchEnglish", ellor::kEnglish, true},
                                           HintCase{"TouchRussian", ellor::kRussian, true}),
                         NameOfCase{});

// Every hint's touch wording, in both languages, names no key.
TEST(HintTexts, TouchWordingNamesNoKey) {
    for (ellor::HintText hint :
         {ellor::HintText::RunAndJump, ellor::HintText::DropThrough, ellor::HintText::SecondPower}) {
        for (int language : {ellor::kEnglish, ellor::kRussian}) {
            const std::string touch(ellor::HintTextIn(hint, language, ellor::Controls::Touch));
            EXPECT_FALSE(NamesAKey(touch)) << touch;
            EXPECT_TRUE(NamesAKey(std::string(ellor::HintTextIn(hint, language, ellor::Controls::Keys))));
        }
    }
}

// Dreamwin's hum follows the camera that goes with the hero: loud beside it, fainter and more to
// the side farther off, silent across the level, and it ends when the shots strike Dreamwin down.
TEST(StoryContent, DreamwinHumsFromWhereItFloatsUntilItFalls) {
    Harness game;
    game.LoadSceneFile("scenes/level01.json");
    ASSERT_TRUE(ellor::testing::SkipIntro(game));
    auto& hum = game.Find<AudioSource>("/Dreamwin/Spirit/Hum");
    ASSERT_TRUE(hum.IsPlaying());
    const auto heard = [&](float heroX) {
        game.Object("/Ellor").transform.SetPosition(Vec3(heroX, 6.1f, 0));
        game.RunFor(2); // the camera catches up
        const RecordingAudioDevice& mixer = *Recorder(game.Context());
        return std::pair{mixer.SourceGain(hum.Id()), mixer.SourcePan(hum.Id())};
    };
    // Dreamwin floats at x 11; its zone reaches 13.5.
    const auto [farGain, farPan] = heard(24);
    const auto [nearGain, nearPan] = heard(14.5f);
    const auto [acrossGain, acrossPan] = heard(60);
    EXPECT_GT(nearGain, farGain);
    EXPECT_GT(farGain, 0) << "still heard 13 away";
    EXPECT_LT(farPan, nearPan) << "heard more to the left from farther right";
    EXPECT_LT(nearPan, 0) << "Dreamwin floats to the left of the hero";
    EXPECT_EQ(acrossGain, 0) << "silent from across the level";
    EXPECT_EQ(acrossPan, -1) << "and wholly to the left";

    heard(11); // into its zone: it speaks, and the shots come 6 s later
    ASSERT_TRUE(game.RunUntil([&] { return !hum.IsPlaying(); }, 60 * 15)) << "the hum goes on after the fall";
    EXPECT_EQ(game.Find<Animator>("/Dreamwin/Spirit").CurrentStateName(), "Death");
}

struct NpcCase {
    std::string name;
    std::string templateName;
    std::string box;      // the dialogue box the zone shows
    std::string revealed; // what appears 5 s later, or "" for nothing
};

class StoryNpc : public ::testing::TestWithParam<NpcCase> {};

// The rogue's and the druid's parts as they will be placed: the hero walking up shows the box,
// which types its words; the druid then dies (its fall) and leaves its vines.
TEST_P(StoryNpc, TheHeroWalkingUpShowsItsWords) {
    const NpcCase& c = GetParam();
    auto game = ellor::testing::StartLevel(
        {.heroX = -6.0f, .objects = {ellor::testing::Placed(c.templateName, 0, 0)}});
    game->Frames(2);
    const std::string root = "/" + c.templateName.substr(c.templateName.find('/') + 1);
    EXPECT_FALSE(game->Object(root + "/" + c.box).ActiveSelf());
    game->Object("Ellor").transform.SetPosition(Vec3(0, 0.05f, 0));
    game->Frames(3);
    EXPECT_TRUE(game->Object(root + "/" + c.box).ActiveSelf());
    game->RunFor(1.2f);
    EXPECT_TRUE(game->Find<ellor::TextWriter>(root + "/" + c.box).Writing());
    if (!c.revealed.empty()) {
        EXPECT_FALSE(game->Object(root + "/" + c.revealed).ActiveSelf());
        game->RunFor(4.0f);
        EXPECT_TRUE(game->Object(root + "/" + c.revealed).ActiveSelf());
        game->Frames(2);
        EXPECT_EQ(game->Find<Animator>(root).CurrentStateName(), "Death");
    }
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, StoryNpc,
                         ::testing::Values(NpcCase{"Rogue", "story/RogueLine", "Line", ""},
                                           NpcCase{"Druid", "story/DyingDruid", "Help", "Vines"}),
                         NameOfCase{});
} // namespace
