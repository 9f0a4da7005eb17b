// Pointers on world canvases: the screen point is carried through the main camera into the canvas's
// plane, so a button on a sign in the level is pressed where it is drawn.
#include "UiProbe.hpp"
#include "UiTestKit.hpp"
#include "platform/ui/Button.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;

// 1080 pixels show 10.8 world units: 100 pixels per unit, the camera's centre at screen (960, 540).
std::string CameraJson(Vec2 at) {
    return R"({"name":"Cam","tag":"MainCamera","position":[)" + std::to_string(at.x) + "," +
           std::to_string(at.y) + R"(,-10],"components":[{"type":"Camera","size":5.4}]})";
}

// A world canvas of 400x200 canvas units (4x2 world units) on `objectFields`, holding the children.
std::string WorldCanvas(const std::string& name, const std::string& objectFields, const std::string& children,
                        const std::string& canvasFields = "") {
    return R"({"name":")" + name + R"(",)" + objectFields + R"("components":[
        {"type":"Canvas","renderMode":"WorldSpace","worldUnitsPerUnit":0.01)" +
           (canvasFields.empty() ? "" : "," + canvasFields) + R"(},
        {"type":"RectTransform","sizeDelta":[400,200]}],"children":[)" +
           children + "]}";
}

std::string SceneWith(const std::string& objects) {
    return R"({"format":1,"objects":[{"name":"Probe","components":[{"type":"UiProbe","label":"p"}]},)" +
           objects + "]}";
}

Lines Tap(Harness& game, Vec2 at, int pointerId = 0) {
    UiProbeLines(game.Context()).clear();
    game.input.PointerDown(pointerId, at);
    game.Frame();
    game.input.PointerUp(pointerId, at);
    game.Frame();
    return UiProbeLines(game.Context());
}

} // namespace

TEST(WorldCanvasInput, AButtonOnASignIsPressedWhereTheCameraShowsIt) {
    // The sign hangs at world (3, 2); its 200x100 button spans 2x1 world units round that point.
    Harness game(SceneWith(CameraJson({0, 0}) + "," +
                           WorldCanvas("Sign", R"("position":[3,2,0],)", ButtonJson("Door", {0, 0}))));
    game.Frame();
    EXPECT_EQ(Tap(game, {1260, 340}), (Lines{"p:Say:Door"}));
    EXPECT_EQ(Tap(game, {1260 + 95, 340 + 45}), (Lines{"p:Say:Door"})) << "near its bottom-right corner";
    EXPECT_TRUE(Tap(game, {1260 + 105, 340}).empty()) << "just right of the button";
    EXPECT_TRUE(Tap(game, {1260, 340 - 55}).empty()) << "just above the button";

    // With the camera moved to (2, 1) the sign is drawn 200 pixels left and 100 lower.
    game.Object("Cam").transform.SetPosition({2, 1, -10});
    game.Frame();
    EXPECT_TRUE(Tap(game, {1260, 340}).empty()) << "where the button was before the camera moved";
    EXPECT_EQ(Tap(game, {1060, 440}), (Lines{"p:Say:Door"}));
    // The drawn button and the pressable one agree.
    EXPECT_NEAR(BoxOf(game, "Door").Centre().x, 1060, 1e-2f);
    EXPECT_NEAR(BoxOf(game, "Door").Centre().y, 440, 1e-2f);
}

TEST(WorldCanvasInput, AMirroredCanvasIsHitOnItsMirroredSide) {
    // A canvas riding on a character at x = 2 that faces left (x scale -1): a button placed one unit
    // to the canvas's right shows one unit to the character's left, at world x = 1.
    struct Case {
        const char* name;
        std::string objectFields;
        float hitX;  // screen x of the button's centre
        float missX; // where it would be without the mirroring
    };
    const Case cases[] = {
        {"mirrored canvas object", R"("position":[2,0,0],"scale":[-1,1,1],)", 1060, 1260},
        {"mirrored parent", "", 1060, 1260},
    };
    for (const Case& c : cases) {
        const std::string canvas = WorldCanvas("Bar", c.objectFields, ButtonJson("Talk", {100, 0}));
        const std::string objects =
            c.objectFields.empty()
                ? R"({"name":"Guard","position":[2,0,0],"scale":[-1,1,1],"children":[)" + canvas + "]}"
                : canvas;
        Harness game(SceneWith(CameraJson({0, 0}) + "," + objects));
        game.Frame();
        EXPECT_EQ(Tap(game, {c.hitX, 540}), (Lines{"p:Say:Talk"})) << c.name;
        EXPECT_EQ(Tap(game, {c.hitX - 90, 540 + 40}), (Lines{"p:Say:Talk"})) << c.name;
        EXPECT_TRUE(Tap(game, {c.missX, 540}).empty()) << c.name;
        EXPECT_NEAR(BoxOf(game, "Talk").Centre().x, c.hitX, 1e-2f) << c.name;
    }
}

TEST(WorldCanvasInput, ATurnedCanvasIsHitInItsTurnedPlane) {
    // A sign turned a quarter turn counter-clockwise at the origin: its 200x100 button stands upright
    // on the screen, 100 pixels wide and 200 tall.
    Harness game(SceneWith(CameraJson({0, 0}) + "," +
                           WorldCanvas("Sign", R"("rotation":90,)", ButtonJson("Door", {0, 0}))));
    game.Frame();
    EXPECT_EQ(Tap(game, {960, 540 - 90}), (Lines{"p:Say:Door"}));
    EXPECT_TRUE(Tap(game, {960 + 90, 540}).empty());
}

TEST(WorldCanvasInput, ScreenCanvasesAreHitBeforeWorldCanvasesAndWorldCanvasesTopMostFirst) {
    // Three buttons under screen point (960, 540): a screen button and two world signs, "High" drawn
    // over "Low" by its sort order although it comes first in the scene.
    const std::string screen =
        R"({"name":"Hud","components":[{"type":"Canvas"}],"children":[)" + ButtonJson("Menu", {0, 0}) + "]}";
    const std::string high = WorldCanvas("High", "", ButtonJson("HighDoor", {0, 0}), R"("sortOrder":5)");
    const std::string low = WorldCanvas("Low", "", ButtonJson("LowDoor", {0, 0}), R"("sortOrder":1)");
    Harness game(SceneWith(CameraJson({0, 0}) + "," + high + "," + screen + "," + low));
    game.Frame();
    EXPECT_EQ(Tap(game, {960, 540}), (Lines{"p:Say:Menu"}));
    game.Object("Hud").SetActive(false);
    game.Frame();
    EXPECT_EQ(Tap(game, {960, 540}), (Lines{"p:Say:HighDoor"}));
    game.Object("High").SetActive(false);
    game.Frame();
    EXPECT_EQ(Tap(game, {960, 540}), (Lines{"p:Say:LowDoor"}));
}

TEST(WorldCanvasInput, TheUpGoesToThePressedWorldButtonWhereverThePointerIsThen) {
    // Two fingers: one on a world sign's button, one on a screen button. The camera pans before the
    // fingers lift, so the sign's button is no longer under its finger: it gets the up but no click,
    // while the screen button, still under its finger, clicks.
    const std::string screen = R"({"name":"Hud","components":[{"type":"Canvas"}],"children":[)" +
                               ButtonJson("Jump", {600, -300}) + "]}";
    Harness game(SceneWith(CameraJson({0, 0}) + "," + screen + "," +
                           WorldCanvas("Sign", R"("position":[-3,0,0],)", ButtonJson("Door", {0, 0}))));
    game.Frame();
    const Vec2 door{660, 540};
    const Vec2 jump{1560, 840};
    game.input.PointerDown(0, door);
    game.input.PointerDown(1, jump);
    game.Frame();
    EXPECT_TRUE(game.Find<Button>("Door").IsPressed());
    EXPECT_TRUE(game.Find<Button>("Jump").IsPressed());
    game.Object("Cam").transform.SetPosition({3, 0, -10});
    game.Frame();
    game.input.PointerUp(0, door);
    game.input.PointerUp(1, jump);
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:Jump"}));
    EXPECT_FALSE(game.Find<Button>("Door").IsPressed());
}

TEST(WorldCanvasInput, NoCameraNoWorldHits) {
    Harness game(SceneWith(WorldCanvas("Sign", "", ButtonJson("Door", {0, 0}))));
    game.Frame();
    EXPECT_TRUE(Tap(game, {960, 540}).empty());
}
