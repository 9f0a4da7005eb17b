// The screen notice: a line over every scene for a few seconds of real time, on top of the canvases,
// kept up while the game clock stands still and across a change of scene, and replaced by a newer one.
#include "platform/ui/ScreenNotice.hpp"

#include "platform/render/RenderModule.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// A canvas filled by one image.
constexpr const char* kScene =
    R"({"format": 1, "objects": [{"name": "Hud", "components": [{"type": "Canvas"}],
    "children": [{"name": "Back", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#336699FF"}]}]}]})";

// The texts drawn in the last frame, in draw order.
std::vector<std::string> DrawnTexts(Harness& game) {
    std::vector<std::string> texts;
    for (const DrawItem& item : RenderModule::Of(game.Context())->LastFrame().Items()) {
        if (item.kind == DrawItem::Kind::Text) {
            texts.push_back(item.text.text);
        }
    }
    return texts;
}

// The last frame ends with this text, over everything else.
bool DrawnLast(Harness& game, const std::string& text) {
    const auto& items = RenderModule::Of(game.Context())->LastFrame().Items();
    return !items.empty() && items.back().kind == DrawItem::Kind::Text && items.back().text.text == text;
}

} // namespace

TEST(ScreenNotice, StaysUpForItsSecondsOfRealTimeOverEverySceneAndOnTopOfTheCanvases) {
    Harness game(kScene);
    game.Frame();
    EXPECT_TRUE(DrawnTexts(game).empty());

    game.Context().Static<ScreenNotice>().Show("Could not save");
    game.Context().clock.SetTimeScale(0); // a paused game
    game.Frame();
    EXPECT_TRUE(DrawnLast(game, "Could not save")) << "over the canvas";

    game.LoadSceneJson(kScene, "Another");
    game.RunFor(ScreenNotice::kSeconds - 0.5f);
    EXPECT_TRUE(DrawnLast(game, "Could not save")) << "kept across the change of scene";

    game.RunFor(1.0f);
    EXPECT_TRUE(DrawnTexts(game).empty()) << "gone after its seconds, though the game clock stood still";
    EXPECT_FALSE(game.Context().Static<ScreenNotice>().Showing());
}

TEST(ScreenNotice, ANewLineReplacesTheOneShowingAndStartsItsOwnSeconds) {
    Harness game(kScene);
    auto& notice = game.Context().Static<ScreenNotice>();
    notice.Show("first", 1.0f);
    game.RunFor(0.5f);
    notice.Show("second", 1.0f);
    game.RunFor(0.75f);
    EXPECT_EQ(DrawnTexts(game), std::vector<std::string>{"second"});
    game.RunFor(0.5f);
    EXPECT_TRUE(DrawnTexts(game).empty());
}
