#include "platform/ui/Text.hpp"

#include "UiTestKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

// The null device measures half the pixel size per code point and lines 1.25 times the size.

namespace {

// The text goes into the JSON unescaped, so \n in a test's raw string arrives as a JSON escape and
// becomes a line break. extra holds further Text fields, without a leading comma.
std::string Label(const std::string& text, const std::string& extra = "", Vec2 size = {800, 300}) {
    return R"({"name":"Label","components":[{"type":"RectTransform","sizeDelta":[)" + std::to_string(size.x) +
           "," + std::to_string(size.y) + R"(]},{"type":"Text","text":")" + text + "\"" +
           (extra.empty() ? "" : "," + extra) + "}]}";
}

const Color kLight = *Color::FromHex("#f4ecd8");

} // namespace

TEST(TextLabel, ColourTagsDrawAsColouredRunsInPlace) {
    Harness game(CanvasScene(Label("Hello <color=#FF0000FF>red</color> end")));
    game.Frame();
    const auto items = TextItems(LastFrame(game));
    ASSERT_EQ(items.size(), 3u);
    const ScreenBox box = BoxOf(game, "Label");
    EXPECT_EQ(items[0].text, "Hello ");
    EXPECT_EQ(items[0].color, kLight);
    EXPECT_EQ(items[1].text, "red");
    EXPECT_EQ(items[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(items[2].text, " end");
    EXPECT_EQ(items[2].color, kLight);
    for (const DrawText& t : items) {
        EXPECT_EQ(t.pixelSize, 28);
        EXPECT_EQ(t.position.y, box.min.y);
    }
    EXPECT_EQ(items[0].position.x, box.min.x);
    // Runs follow one another without a gap: the six code points of "Hello " put "red" at 84, and
    // three more put " end" at 126.
    EXPECT_EQ(items[1].position.x, box.min.x + 6 * 14);
    EXPECT_EQ(items[2].position.x, box.min.x + 9 * 14);
}

TEST(TextLabel, HiddenTailKeepsItsPlaceButDrawsNothing) {
    // The typewriter shows "Вот" and hides the rest of the line; the layout must not move.
    Harness game(CanvasScene(Label("Вот<color=#00000000> и всё</color>", R"("alignment":"MiddleCenter")")));
    game.Frame();
    const Text& label = game.Find<Text>("Label");
    ASSERT_EQ(label.LastLayout().lines.size(), 1u);
    const auto& runs = label.LastLayout().lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, " и всё");
    EXPECT_EQ(runs[1].style.Resolve(label.color).A8(), 0);
    EXPECT_EQ(label.LastLayout().lines[0].width, 9 * 14) << "the hidden tail takes its width";

    const auto items = TextItems(LastFrame(game));
    ASSERT_EQ(items.size(), 1u) << "nothing is drawn for the transparent run";
    EXPECT_EQ(items[0].text, "Вот");
    const ScreenBox box = BoxOf(game, "Label");
    // Centred on all nine code points the line starts at (800 - 126) / 2 = 337; centred on the
    // three visible ones it would start at 379.
    EXPECT_FLOAT_EQ(items[0].position.x, box.min.x + (800 - 9 * 14) / 2.0f);
}

TEST(TextLabel, LeadingBlanksAfterALineBreakAreKept) {
    Harness game(CanvasScene(Label(R"(Title\n   indented)")));
    game.Frame();
    const auto& lines = game.Find<Text>("Label").LastLayout().lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].width, 11 * 14);
    const auto items = TextItems(LastFrame(game));
    ASSERT_EQ(items.size(), 2u);
    const ScreenBox box = BoxOf(game, "Label");
    EXPECT_EQ(items[1].position.y, box.min.y + 1.25f * 28);
    EXPECT_EQ(items[1].text, "   indented");
    EXPECT_EQ(items[1].position.x, box.min.x);
}

TEST(TextLabel, FontSizeScalesWithTheCanvas) {
    Harness game(CanvasScene(Label("Назад")));
    game.Find<Text>("Label").SetFontSize(34);
    game.Frame();
    EXPECT_EQ(TextItems(LastFrame(game)).at(0).pixelSize, 34);
    // Twice the 1920x1080 reference in both directions, so 34 canvas units become 68 pixels.
    SetScreenSize(game, {3840, 2160});
    game.Frame();
    const auto items = TextItems(LastFrame(game));
    EXPECT_EQ(items.at(0).pixelSize, 68);
    EXPECT_EQ(game.Find<Text>("Label").LastLayout().width, 5 * 34)
        << "measured by code point, in screen pixels";
}

TEST(TextLabel, WrapsAtTheBoxWidthUnlessTold) {
    Harness game(CanvasScene(Label("one two three", "", {150, 200})));
    game.Frame();
    // The whole text is 13 * 14 = 182 wide, too much for 150; "one two" takes 98 and fits, so
    // "three" goes to a second line.
    EXPECT_EQ(game.Find<Text>("Label").LastLayout().lines.size(), 2u);
    game.Find<Text>("Label").wrap = false;
    game.Frame();
    EXPECT_EQ(game.Find<Text>("Label").LastLayout().lines.size(), 1u);
}

TEST(TextLabel, LineSpacingAndBottomAlignment) {
    Harness game(CanvasScene(Label(R"(a\nb)", R"("lineSpacing":2,"alignment":"LowerRight")", {400, 300})));
    game.Frame();
    const auto items = TextItems(LastFrame(game));
    ASSERT_EQ(items.size(), 2u);
    const ScreenBox box = BoxOf(game, "Label");
    EXPECT_FLOAT_EQ(items[1].position.y, box.max.y - 2 * 1.25f * 28);
    EXPECT_FLOAT_EQ(items[0].position.y, box.max.y - 4 * 1.25f * 28);
    EXPECT_FLOAT_EQ(items[1].position.x, box.max.x - 14);
}
