// UI elements turned about their pivot (the z rotation of their object): laid out, drawn and hit
// inside the turned rectangle. The screen is 1920x1080, so one canvas unit is one pixel and the
// canvas centre is screen (960, 540).
#include "UiProbe.hpp"
#include "UiTestKit.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;

// A 200x100 button at the canvas centre with the given pivot, turned `degrees`.
std::string TurnedButton(float degrees, Vec2 pivot = {0.5f, 0.5f}) {
    return R"({"name":"Turned","rotation":)" + std::to_string(degrees) + R"(,"components":[
        {"type":"RectTransform","pivot":[)" +
           std::to_string(pivot.x) + "," + std::to_string(pivot.y) + R"(],"sizeDelta":[200,100]},
        {"type":"Image"},
        {"type":"Button","onClick":[{"target":{"path":"/Probe","type":"UiProbe"},"operation":"Say","arg":"Turned"}]}]})";
}

bool Clicks(Harness& game, Vec2 at) {
    UiProbeLines(game.Context()).clear();
    game.input.PointerDown(0, at);
    game.Frame();
    game.input.PointerUp(0, at);
    game.Frame();
    return UiProbeLines(game.Context()) == Lines{"p:Say:Turned"};
}

const DrawGeometry* OnlyGeometry(Harness& game) {
    const DrawGeometry* found = nullptr;
    int count = 0;
    for (const DrawItem& item : LastFrame(game).Items()) {
        if (item.kind == DrawItem::Kind::Geometry) {
            found = &item.geometry;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

} // namespace

TEST(TurnedElements, AButtonIsHitInsideItsTurnedRectangleOnly) {
    struct Case {
        const char* name;
        std::string scene;
        Vec2 inside;  // in the turned rectangle, outside the unturned one
        Vec2 outside; // in the unturned rectangle, outside the turned one
    };
    // Mirroring the parent turns its children the other way round on the screen: +90 about the left
    // edge still swings the button upwards, as the mirrored image of a right-pointing turn.
    const std::string mirroredParent =
        R"({"name":"Flip","scale":[-1,1,1],"components":[{"type":"RectTransform","sizeDelta":[600,600]}],
            "children":[)" +
        TurnedButton(90, {0, 0.5f}) + "]}";
    const std::string turnedParent =
        R"({"name":"Spin","rotation":90,"components":[{"type":"RectTransform","sizeDelta":[600,600]}],
            "children":[{"name":"Off","components":[{"type":"RectTransform","anchoredPosition":[200,0]}],
            "children":[)" +
        TurnedButton(0) + "]}]}";
    const Case cases[] = {
        {"quarter turn", CanvasScene(TurnedButton(90)), {960, 540 - 90}, {960 + 90, 540}},
        {"eighth turn", CanvasScene(TurnedButton(45)), {960 + 63, 540 - 63}, {960 + 95, 540}},
        {"quarter turn about the left edge",
         CanvasScene(TurnedButton(90, {0, 0.5f})),
         {960, 540 - 150},
         {960 + 150, 540}},
        {"clockwise about the left edge",
         CanvasScene(TurnedButton(-90, {0, 0.5f})),
         {960, 540 + 150},
         {960 + 150, 540}},
        {"under a mirrored parent", CanvasScene(mirroredParent), {960, 540 - 150}, {960 - 150, 540}},
        // The parent's turn carries the child's offset round too: (200, 0) becomes (0, 200).
        {"under a turned parent", CanvasScene(turnedParent), {960 - 40, 540 - 200 - 90}, {960 + 200, 540}},
    };
    for (const Case& c : cases) {
        Harness game(c.scene);
        game.Frame();
        EXPECT_TRUE(Clicks(game, c.inside)) << c.name;
        EXPECT_FALSE(Clicks(game, c.outside)) << c.name;
    }
}

TEST(TurnedElements, TheScreenBoxOfATurnedElementBoundsItsTurnedCorners) {
    Harness game(CanvasScene(TurnedButton(90, {0, 0.5f})));
    game.Frame();
    const ScreenBox box = BoxOf(game, "Turned");
    EXPECT_NEAR(box.min.x, 910, 1e-3f);
    EXPECT_NEAR(box.max.x, 1010, 1e-3f);
    EXPECT_NEAR(box.min.y, 340, 1e-3f);
    EXPECT_NEAR(box.max.y, 540, 1e-3f);
}

TEST(TurnedElements, AnImageQuadHasItsCornersTurnedAboutThePivot) {
    struct Corner {
        Vec2 screen;
        Vec2 uv;
    };
    struct Case {
        const char* name;
        float degrees;
        Vec2 pivot;
        std::vector<Corner> corners;
    };
    // 200x100 image; sin 45 = cos 45 = 0.70711.
    const float a = 35.3553f;
    const float b = 106.0660f;
    const Case cases[] = {
        {"eighth turn about the centre",
         45,
         {0.5f, 0.5f},
         {{{960 - b, 540 + a}, {0, 0}},
          {{960 + a, 540 - b}, {1, 0}},
          {{960 + b, 540 - a}, {1, 1}},
          {{960 - a, 540 + b}, {0, 1}}}},
        {"quarter turn about the bottom-left corner",
         90,
         {0, 0},
         {{{960 - 100, 540}, {0, 0}},
          {{960 - 100, 540 - 200}, {1, 0}},
          {{960, 540 - 200}, {1, 1}},
          {{960, 540}, {0, 1}}}},
    };
    for (const Case& c : cases) {
        Harness game(CanvasScene(R"({"name":"Icon","rotation":)" + std::to_string(c.degrees) +
                                 R"(,"components":[{"type":"RectTransform","pivot":[)" +
                                 std::to_string(c.pivot.x) + "," + std::to_string(c.pivot.y) +
                                 R"(],"sizeDelta":[200,100]},{"type":"Image","color":"#FF0000FF"}]})"));
        game.Frame();
        const DrawGeometry* quad = OnlyGeometry(game);
        ASSERT_TRUE(quad) << c.name;
        ASSERT_EQ(quad->vertices.size(), 4u) << c.name;
        for (const Corner& corner : c.corners) {
            const bool found =
                std::any_of(quad->vertices.begin(), quad->vertices.end(), [&](const DrawVertex& v) {
                    return glm::length(v.position - corner.screen) < 1e-2f &&
                           glm::length(v.uv - corner.uv) < 1e-4f;
                });
            EXPECT_TRUE(found) << c.name << ": no corner at (" << corner.screen.x << ", " << corner.screen.y
                               << ") with uv (" << corner.uv.x << ", " << corner.uv.y << ")";
        }
    }
}

TEST(TurnedElements, AHalfFilledBarTurnsWithItsElement) {
    // A left-to-right bar turned a quarter turn fills from the bottom up on the screen.
    Harness game(CanvasScene(R"({"name":"Bar","rotation":90,"components":[
        {"type":"RectTransform","sizeDelta":[200,100]},
        {"type":"Image","color":"#FF0000FF","imageType":"Filled","fillMethod":"Horizontal","fillAmount":0.5}]})"));
    game.Frame();
    const DrawGeometry* quad = OnlyGeometry(game);
    ASSERT_TRUE(quad);
    Vec2 lo = quad->vertices.at(0).position;
    Vec2 hi = lo;
    for (const DrawVertex& v : quad->vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    EXPECT_NEAR(lo.x, 910, 1e-2f);
    EXPECT_NEAR(hi.x, 1010, 1e-2f);
    EXPECT_NEAR(lo.y, 540, 1e-2f);
    EXPECT_NEAR(hi.y, 640, 1e-2f);
}

TEST(TurnedElements, ALabelOfATurnedElementStaysUprightOnItsTurnedCentre) {
    // Text is not turned: it is laid out upright in a box centred where the turned box's centre is.
    // A label turned about its left edge matches an upright one placed on that centre.
    const std::string label = R"({"type":"Text","text":"Open","fontSize":40,"alignment":"MiddleCenter"})";
    Harness turned(CanvasScene(R"({"name":"L","rotation":90,"components":[
        {"type":"RectTransform","pivot":[0,0.5],"sizeDelta":[200,100]},)" +
                               label + "]}"));
    Harness upright(CanvasScene(R"({"name":"L","components":[
        {"type":"RectTransform","anchoredPosition":[0,100],"sizeDelta":[200,100]},)" +
                                label + "]}"));
    turned.Frame();
    upright.Frame();
    const auto a = TextItems(LastFrame(turned));
    const auto b = TextItems(LastFrame(upright));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(a[0].position.x, b[0].position.x, 1e-2f);
    EXPECT_NEAR(a[0].position.y, b[0].position.y, 1e-2f);
    EXPECT_FLOAT_EQ(a[0].pixelSize, b[0].pixelSize);
}

TEST(TurnedElements, ATurnedSliderFollowsThePointerAlongItsOwnAxis) {
    // A 400-wide slider turned a quarter turn stands upright: moving up the screen raises the value.
    Harness game(CanvasScene(R"({"name":"Bar","rotation":90,"components":[
            {"type":"RectTransform","sizeDelta":[400,40]},
            {"type":"Slider","fillRect":{"path":"Fill Area/Fill","type":"RectTransform"}}],
        "children":[{"name":"Fill Area","components":[
                {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
                {"type":"Image","color":"#00000080"}],
            "children":[{"name":"Fill","components":[{"type":"RectTransform","sizeDelta":[0,0]},{"type":"Image"}]}]}]})"));
    game.Frame();
    game.input.PointerDown(0, {960, 540});
    game.Frame();
    EXPECT_NEAR(game.Find<Slider>("Bar").Value(), 0.5f, 1e-4f);
    game.input.PointerMove(0, {965, 540 - 100});
    game.Frame();
    EXPECT_NEAR(game.Find<Slider>("Bar").Value(), 0.75f, 1e-4f);
    game.input.PointerMove(0, {960, 540 + 200});
    game.Frame();
    EXPECT_NEAR(game.Find<Slider>("Bar").Value(), 0.0f, 1e-4f);
    game.input.PointerUp(0, {960, 540 + 200});
    game.Frame();
}
