/*
 * Checks where anchored rectangles end up on screens of different sizes and shapes. Scenes are
 * built as JSON, the screen size is set, a frame runs, and the resulting boxes are compared with
 * figures worked out by hand. Layout is done in canvas units, which a canvas scale factor turns
 * into pixels; the tests cover that factor, the rectangles, and the two together.
 */
#include "UiTestKit.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// rect holds one or more RectTransform fields without a trailing comma. It follows a comma, so an
// empty string would make the JSON invalid.
std::string Element(const std::string& name, const std::string& rect, const std::string& extra = "") {
    return R"({"name":")" + name + R"(",)" + extra + R"("components":[{"type":"RectTransform",)" + rect +
           R"(},{"type":"Image"}]})";
}

// Canvas units are y up from the bottom-left; screen boxes are pixels, y down from the top-left.
std::string LayoutScene() {
    // matchWidthOrHeight 1 ties the scale to the screen height, so the canvas stays 1080 units
    // high and its width varies. sizeDelta is added to the span between the anchors: Stretch with
    // -40 on 1920 is 1880 wide, leaving 20 on each side. The children of Scaled check that a
    // parent's scale carries down to them.
    return CanvasScene(
        Element("Stretch", R"("anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-40,-40])") + "," +
            Element("BottomLeft",
                    R"("anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0,0],"anchoredPosition":[30,40],
                                     "sizeDelta":[96,96])") +
            "," +
            Element("TopRight",
                    R"("anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],"anchoredPosition":[-10,-20],
                                   "sizeDelta":[200,50])") +
            "," + Element("TopLeftPivot", R"("pivot":[0,1],"sizeDelta":[100,60])") + "," +
            Element("BottomBar",
                    R"("anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],"anchoredPosition":[0,10],
                                    "sizeDelta":[-100,80])") +
            "," +
            R"({"name":"Scaled","scale":[2,2,1],"components":[{"type":"RectTransform","sizeDelta":[200,100]}],
                "children":[)" +
            Element("Fills", R"("anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0])") + "," +
            Element("Corner", R"("anchorMin":[1,1],"anchorMax":[1,1],"pivot":[1,1],"sizeDelta":[50,50])") +
            "]}",
        R"("matchWidthOrHeight":1)");
}

// A box in canvas units but already y down from the top-left, so multiplying by the scale is all
// it takes to get pixels.
struct Expected {
    const char* name;
    Vec2 min;
    Vec2 max;
};

// Sets the screen size and runs a frame before reading anything, so the boxes belong to the new
// size. canvasWidth is in units and is not multiplied: at scale 2 a 3840-pixel screen is still
// 1920 units wide.
void CheckBoxes(Harness& game, Vec2 screen, float scale, float canvasWidth,
                const std::vector<Expected>& cases) {
    SetScreenSize(game, screen);
    game.Frame();
    EXPECT_NEAR(game.Find<Canvas>("Canvas").Size().x, canvasWidth, 1e-3f);
    for (const Expected& e : cases) {
        const ScreenBox box = BoxOf(game, e.name);
        EXPECT_NEAR(box.min.x, e.min.x * scale, 1e-3f) << e.name << " at " << screen.x << "x" << screen.y;
        EXPECT_NEAR(box.min.y, e.min.y * scale, 1e-3f) << e.name << " at " << screen.x << "x" << screen.y;
        EXPECT_NEAR(box.max.x, e.max.x * scale, 1e-3f) << e.name << " at " << screen.x << "x" << screen.y;
        EXPECT_NEAR(box.max.y, e.max.y * scale, 1e-3f) << e.name << " at " << screen.x << "x" << screen.y;
    }
}

} // namespace

TEST(RectLayout, AnchoredRectanglesAtTheReferenceSizeAndDoubleIt) {
    // Same boxes at 1080p and at 2160p (scale 2): the layout is resolution independent.
    const std::vector<Expected> boxes = {
        {"Stretch", {20, 20}, {1900, 1060}},    {"BottomLeft", {30, 944}, {126, 1040}},
        {"TopRight", {1710, 20}, {1910, 70}},   {"TopLeftPivot", {960, 540}, {1060, 600}},
        {"BottomBar", {50, 990}, {1870, 1070}}, {"Scaled", {760, 440}, {1160, 640}},
        {"Fills", {760, 440}, {1160, 640}},     {"Corner", {1060, 440}, {1160, 540}},
    };
    // Worked out for BottomLeft: from y 40 up to 136 in canvas units, which on a height of 1080
    // turns into 944 to 1040 on the screen. Scaled is 200x100 doubled, so 400x200 around the
    // centre, from 760 to 1160 across.
    Harness game(LayoutScene());
    CheckBoxes(game, {1920, 1080}, 1, 1920, boxes);
    CheckBoxes(game, {3840, 2160}, 2, 1920, boxes);
}

TEST(RectLayout, AWiderPhoneWidensTheCanvasAndCornersFollowTheirEdges) {
    // Matching the height on a 19.5:9 phone: the canvas is 2340 units wide; corners keep to theirs,
    // centred elements stay centred, stretched ones stretch.
    Harness game(LayoutScene());
    // The height is still 1080, so the scale is 1 and the extra 420 units all go to the width.
    // TopRight ends at 2340 - 10 = 2330, and TopLeftPivot starts at the new centre, 1170.
    CheckBoxes(game, {2340, 1080}, 1, 2340,
               {{"Stretch", {20, 20}, {2320, 1060}},
                {"BottomLeft", {30, 944}, {126, 1040}},
                {"TopRight", {2130, 20}, {2330, 70}},
                {"TopLeftPivot", {1170, 540}, {1270, 600}},
                {"BottomBar", {50, 990}, {2290, 1070}}});
}

TEST(RectLayout, CanvasScaleFactorBlendsWidthAndHeight) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, 1 the height ratio, and values between blend them as powers,
    // not as an average. For 2400x1080 the ratios are 1.25 and 1, so match 0.5 gives sqrt(1.25),
    // about 1.118, where an average would give 1.125.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},
        {{3840, 2160}, 0.0f, 2.0f},
        {{3840, 2160}, 1.0f, 2.0f},
        {{1280, 720}, 0.5f, 2.0f / 3},
        {{2400, 1080}, 0.0f, 1.25f},
        {{2400, 1080}, 1.0f, 1.0f},
        {{2400, 1080}, 0.5f, std::sqrt(1.25f)},
        {{1920, 540}, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaleFactor(c.screen, {1920, 1080}, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(RectLayout, ConstantPixelSizeCanvasDoesNotScale) {
    Harness game(
        CanvasScene(Element("Box", R"("sizeDelta":[100,100])"), R"("scaleMode":"ConstantPixelSize")"));
    SetScreenSize(game, {3840, 2160});
    game.Frame();
    const ScreenBox box = BoxOf(game, "Box");
    // 100 units stay 100 pixels on a screen twice the reference size, while the centre still
    // follows the real screen: 3840 / 2 = 1920.
    EXPECT_FLOAT_EQ(box.Size().x, 100);
    EXPECT_FLOAT_EQ(box.Centre().x, 1920);
}

// A box the size of the reference, centred: on a fitting canvas it is whole on every screen shape and
// fills the screen's shorter way.
TEST(RectLayout, FitReferenceCanvasKeepsTheWholeReferenceOnTheScreen) {
    struct Case {
        Vec2 screen;
        Vec2 boxSize;
    };
    // The smaller of the two ratios decides. For 1440x1080 they are 0.75 and 1, so the box becomes
    // 1440x810 with bars above and below; for 2520x1080 it is 1, leaving 300 pixels free on each
    // side.
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}}, {{2520, 1080}, {1920, 1080}}, {{1440, 1080}, {1440, 810}},
        {{3840, 2160}, {3840, 2160}}, {{2048, 1536}, {2048, 1152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y);
        Harness game(
            CanvasScene(Element("Box", R"("sizeDelta":[1920,1080])"), R"("scaleMode":"FitReference")"));
        SetScreenSize(game, c.screen);
        game.Frame();
        const ScreenBox box = BoxOf(game, "Box");
        EXPECT_NEAR(box.Size().x, c.boxSize.x, 1e-2f);
        EXPECT_NEAR(box.Size().y, c.boxSize.y, 1e-2f);
        EXPECT_NEAR(box.Centre().x, c.screen.x / 2, 1e-2f);
        EXPECT_NEAR(box.Centre().y, c.screen.y / 2, 1e-2f);
    }
}

TEST(RectLayout, RectCanBeReadFromCodeBeforeAnyFrame) {
    Harness game(LayoutScene());
    Vec2 min;
    Vec2 max;
    // No frame has run, so the rectangle has to be worked out when asked for. It is in canvas
    // units, y up: 10 to 90 here is the same bar that the screen boxes above place at 990 to 1070.
    game.Find<RectTransform>("BottomBar").CanvasRect(min, max);
    EXPECT_EQ(min, Vec2(50, 10));
    EXPECT_EQ(max, Vec2(1870, 90));
    // Corner is 50x50 in its own units; its size on the canvas includes the parent's scale of 2.
    EXPECT_EQ(game.Find<RectTransform>("Corner").CanvasSize(), Vec2(100, 100));
}
