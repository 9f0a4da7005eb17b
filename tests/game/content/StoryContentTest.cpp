// The story's content in the shipped scenes: a dialogue box is never handed an empty text, so every
// box has its words in English and in Russian; level 1 opens with the story and has Dreamwin's
// speech and its hints.
#include "platform/core/SceneManager.hpp"
#include "story/IntroCam.hpp"
#include "story/UI_Assistant.hpp"
#include "support/Harness.hpp"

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
