// The story's content: in the shipped scenes a dialogue box is never handed an empty text, so every
// box has its words in English and in Russian, and level 1 opens with the story and has Dreamwin's
// speech and its hints; the rogue's and the druid's parts, ready for their levels, speak when the
// hero comes.
#include "ContentLevel.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/SceneManager.hpp"
#include "story/IntroCam.hpp"
#include "story/TextWriter.hpp"
#include "story/UI_Assistant.hpp"
#include "support/CaseName.hpp"
#include "support/Harness.hpp"
#include "support/HeroKit.hpp"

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
