// The story's content: in the shipped scenes a dialogue box is never handed an empty text, so every
// box has its words in English and in Russian (a hint for keys and for touch), and level 1 opens with
// the story and has Dreamwin's speech; the levels' hints are typed in the wording of the controls in
// use; the rogue's and the druid's parts, ready for their levels, speak when the hero comes. Dreamwin
// hums from where it floats until it is struck down.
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
#include <vector>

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
    const char* scene;
    const char* box;
    ellor::HintText hint;
    Vec3 hero; // where the hero stands to meet it (its own start for the first hint of level 1)
    int language;
    bool touch; // the touch controls on, as on a phone
};

class LevelHint : public ::testing::TestWithParam<HintCase> {};

// The levels' hints as a player meets them: each types its keys wording with the keys and its touch
// wording with fingers, in either language, and the touch wording names no key.
TEST_P(LevelHint, TypesTheWordingOfTheControlsInUse) {
    const HintCase& c = GetParam();
    Harness game;
    game.prefs->SetString("Language", std::to_string(c.language));
    game.Context().Static<AppActivity>().touchScreen = c.touch;
    game.LoadSceneFile(c.scene);
    ASSERT_TRUE(ellor::testing::SkipIntro(game));
    if (c.hero != Vec3(0)) {
        game.Object("/Ellor").transform.SetPosition(c.hero);
    }
    auto& writer = game.Find<ellor::TextWriter>(c.box);
    ASSERT_TRUE(game.RunUntil([&] { return writer.Writing(); }, 300));
    ASSERT_TRUE(game.RunUntil([&] { return !writer.Writing(); }, 60 * 20));
    const std::string typed = game.Find<ellor::UI_Assistant>(c.box).messageText->text;
    const ellor::Controls controls = c.touch ? ellor::Controls::Touch : ellor::Controls::Keys;
    const std::string wording(ellor::HintTextIn(c.hint, c.language, controls));
    ASSERT_FALSE(wording.empty());
    EXPECT_TRUE(typed.starts_with(wording)) << typed; // the writer closes it with an empty colour tag
    if (c.touch) {
        EXPECT_FALSE(NamesAKey(typed)) << typed;
    }
}

std::vector<HintCase> HintCases() {
    struct Place {
        const char* name;
        const char* scene;
        const char* box;
        ellor::HintText hint;
        Vec3 hero;
    };
    const Place places[] = {
        {"RunAndJump", "scenes/level01.json", "/HintRun/Box", ellor::HintText::RunAndJump, Vec3(0)},
        {"ThirdPower", "scenes/level02.json", "/HintSkillJ/Box", ellor::HintText::ThirdPower,
         Vec3(182.5f, 21.1f, 0)},
        {"CarryKey", "scenes/level03.json", "/HintKey/Box", ellor::HintText::CarryKey, Vec3(100, 6.1f, 0)},
    };
    std::vector<HintCase> cases;
    for (const Place& place : places) {
        for (const bool touch : {false, true}) {
            for (const int language : {ellor::kEnglish, ellor::kRussian}) {
                const std::string name = std::string(place.name) + (touch ? "Touch" : "Keys") +
                                         (language == ellor::kRussian ? "Russian" : "English");
                cases.push_back({name, place.scene, place.box, place.hint, place.hero, language, touch});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Controls, LevelHint, ::testing::ValuesIn(HintCases()), NameOfCase{});

// Every hint's touch wording, in both languages, names no key; those about a control name its key in
// the keys wording.
TEST(HintTexts, TouchWordingNamesNoKey) {
    struct Row {
        ellor::HintText hint;
        bool keysNameAKey;
    };
    for (const Row row : {Row{ellor::HintText::RunAndJump, true}, Row{ellor::HintText::DropThrough, true},
                          Row{ellor::HintText::SecondPower, true}, Row{ellor::HintText::ThirdPower, true},
                          Row{ellor::HintText::CarryKey, false}}) {
        for (int language : {ellor::kEnglish, ellor::kRussian}) {
            const std::string touch(ellor::HintTextIn(row.hint, language, ellor::Controls::Touch));
            const std::string keys(ellor::HintTextIn(row.hint, language, ellor::Controls::Keys));
            ASSERT_FALSE(touch.empty());
            ASSERT_FALSE(keys.empty());
            EXPECT_FALSE(NamesAKey(touch)) << touch;
            if (row.keysNameAKey) {
                EXPECT_TRUE(NamesAKey(keys)) << keys;
            }
        }
    }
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
