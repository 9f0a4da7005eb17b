/*
 * Runs small JSON scenes through the harness and checks the draw list of the last frame: which
 * geometry is there, in what order, and with which positions, colours, textures and texture
 * coordinates. A test builds a scene, runs at least one frame, then picks its geometry by index or
 * by colour and compares it in screen pixels, with y growing downwards. Changes to a component or
 * to the input show only after another frame, so each change is followed by one before the list is
 * read again.
 */
#include "UiTestKit.hpp"
#include "platform/backend/null/NullRenderDevice.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiColor.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Keeps the draw order and leaves out items of other kinds, such as text. The pointers refer to
// the frame's own items, not to copies, so fetch them again after each new frame.
std::vector<const DrawGeometry*> Geometry(Harness& game) {
    std::vector<const DrawGeometry*> out;
    for (const DrawItem& item : LastFrame(game).Items()) {
        if (item.kind == DrawItem::Kind::Geometry) {
            out.push_back(&item.geometry);
        }
    }
    return out;
}

// Looks only at the first vertex and returns the first exact match, or null if there is none. It
// identifies an object only if no other geometry in the scene starts with the same colour.
const DrawGeometry* GeometryColoured(Harness& game, Color c) {
    for (const DrawGeometry* g : Geometry(game)) {
        if (!g->vertices.empty() && g->vertices[0].color == c) {
            return g;
        }
    }
    return nullptr;
}

ScreenBox Bounds(const DrawGeometry& g) {
    // The box starts from the first vertex, not from zero, which would stretch it to the screen's
    // corner. Geometry without vertices makes at(0) throw.
    ScreenBox b{g.vertices.at(0).position, g.vertices.at(0).position};
    for (const DrawVertex& v : g.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

bool HasVertex(const DrawGeometry& g, Vec2 p) {
    return std::any_of(g.vertices.begin(), g.vertices.end(),
                       [&](const DrawVertex& v) { return glm::length(v.position - p) < 1e-3f; });
}

// The fields go in as raw JSON after a comma, so they must not be empty or bring a comma of their
// own at either end.
std::string Filled(const std::string& fields) {
    return CanvasScene(R"({"name":"Icon","components":[{"type":"RectTransform","sizeDelta":[100,100]},
        {"type":"Image","imageType":"Filled",)" +
                       fields + "}]}");
}

} // namespace

TEST(UiDrawing, CanvasesDrawBySortOrderThenHierarchy) {
    // Stretches the object over its whole parent. The string stops inside the components array,
    // after a comma, so each user has to add a component and close the array.
    const std::string full =
        R"("components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},)";
    Harness game(R"({"format":1,"objects":[
        {"name":"Hud","components":[{"type":"Canvas","sortOrder":5}],"children":[
            {"name":"Blue",)" +
                 full + R"({"type":"Image","color":"#0000FFFF"}]}]},
        {"name":"Back","components":[{"type":"Canvas","sortOrder":0}],"children":[
            {"name":"Red",)" +
                 full + R"({"type":"Image","color":"#FF0000FF"}]},
            {"name":"Green",)" +
                 full + R"({"type":"Image","color":"#00FF00FF"}]}]}]})");
    game.Frame();
    std::vector<Color> order;
    for (const DrawGeometry* g : Geometry(game)) {
        order.push_back(g->vertices.at(0).color);
    }
    // Hud comes first in the scene but has the higher sort order, so its blue image is drawn last.
    // Red and green share a canvas and keep their order as siblings.
    EXPECT_EQ(order, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}));
}

TEST(UiDrawing, RadialFillIsAFanThroughTheCornersItPasses) {
    // 100x100 at the centre of 1080p: x 910..1010, y 490..590 on the screen.
    Harness game(Filled(R"("fillMethod":"Radial360","fillOrigin":2,"fillAmount":0.25)"));
    game.Frame();
    auto geometry = Geometry(game);
    ASSERT_EQ(geometry.size(), 1u);
    const DrawGeometry& quarter = *geometry[0];
    // A quarter turn clockwise from the top needs the centre, the top middle, the corner it passes
    // and the right middle. Those four points make two triangles, so six indices.
    EXPECT_EQ(quarter.vertices.size(), 4u);
    EXPECT_EQ(quarter.indices.size(), 6u);
    for (Vec2 p : {Vec2(960, 540), Vec2(960, 490), Vec2(1010, 490), Vec2(1010, 540)}) {
        EXPECT_TRUE(HasVertex(quarter, p)) << p.x << "," << p.y;
    }

    auto& image = game.Find<Image>("Icon");
    image.fillOrigin = 0; // from the bottom, clockwise: through the left side to the top
    image.SetFillAmount(0.5f);
    game.Frame();
    const DrawGeometry& half = *Geometry(game).at(0);
    const ScreenBox b = Bounds(half);
    // Half a turn covers just the left half, x 910 to 960, at full height. Both left corners must
    // be vertices, or the fan would cut straight across them.
    EXPECT_EQ(b.min, Vec2(910, 490));
    EXPECT_EQ(b.max, Vec2(960, 590));
    EXPECT_TRUE(HasVertex(half, {910, 590}) && HasVertex(half, {910, 490}));

    // An amount of zero leaves no geometry in the list, not an item with no area.
    image.SetFillAmount(0);
    game.Frame();
    EXPECT_TRUE(Geometry(game).empty());
    // An amount above 1 draws the same full box as 1 does.
    image.SetFillAmount(1.75f);
    game.Frame();
    ASSERT_EQ(Geometry(game).size(), 1u);
    EXPECT_EQ(Bounds(*Geometry(game)[0]).min, Vec2(910, 490));
    EXPECT_EQ(Bounds(*Geometry(game)[0]).max, Vec2(1010, 590));
}

TEST(UiDrawing, BarFillsCoverTheirShareWithMatchingTextureCoordinates) {
    Harness game(Filled(R"("fillMethod":"Horizontal","fillOrigin":1,"fillAmount":0.25)"));
    game.Frame();
    const DrawGeometry& bar = *Geometry(game).at(0);
    // Origin 1 fills from the right: a quarter of 100 pixels is 25, so the bar runs from 1010 - 25
    // = 985 to the right edge.
    EXPECT_EQ(Bounds(bar).min, Vec2(985, 490));
    EXPECT_EQ(Bounds(bar).max, Vec2(1010, 590));
    float minU = 1;
    for (const DrawVertex& v : bar.vertices) {
        minU = std::min(minU, v.uv.x);
    }
    // The bar shows the matching part of the texture and doesn't squeeze the whole into it. Its
    // left edge lies 75 of 100 pixels along, so u is 0.75 there.
    EXPECT_FLOAT_EQ(minU, 0.75f);
}

TEST(UiDrawing, PressedButtonsDrawTwoPixelsLowerAt1080pWithTheirLabels) {
    const std::string button = R"({"name":"A","components":[
            {"type":"RectTransform","sizeDelta":[200,100]},{"type":"Image","color":"#336699FF"},{"type":"Button"}],
        "children":[{"name":"Label","components":[
            {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
            {"type":"Text","text":"Go"}]}]})";
    // The second pass doubles the screen to 3840x2160, where the same press must move the button
    // by 4 pixels instead of 2.
    for (const float scale : {1.0f, 2.0f}) {
        Harness game(CanvasScene(button));
        SetScreenSize(game, Vec2(1920, 1080) * scale);
        game.Frame();
        // The resting positions are kept as plain numbers because the later frames bring new
        // geometry.
        const float restingTop = Bounds(*Geometry(game).at(0)).min.y;
        const float restingText = TextItems(LastFrame(game)).at(0).position.y;
        game.input.PointerDown(0, BoxOf(game, "A").Centre());
        game.Frames(10);
        EXPECT_FLOAT_EQ(Bounds(*Geometry(game).at(0)).min.y, restingTop + 2 * scale);
        EXPECT_FLOAT_EQ(TextItems(LastFrame(game)).at(0).position.y, restingText + 2 * scale);
        // The tint multiplies the image's own colour, here 0.2, 0.4, 0.6. It is read from the
        // button, so a new default for it doesn't break the test.
        const Color pressed =
            Multiply(Color::FromBytes(0x33, 0x66, 0x99), game.Find<Button>("A").pressedColor);
        EXPECT_EQ(Geometry(game).at(0)->vertices.at(0).color, pressed) << "darker while pressed";
        game.input.PointerUp(0, BoxOf(game, "A").Centre());
        game.Frames(10);
        // Releasing must bring the button back to exactly where it was, so that repeated presses
        // don't add up.
        EXPECT_FLOAT_EQ(Bounds(*Geometry(game).at(0)).min.y, restingTop);
    }
}

TEST(UiDrawing, DisabledButtonsAreGreyedWithTheirLabels) {
    const std::string button = R"({"name":"A","components":[
            {"type":"RectTransform","sizeDelta":[200,100]},{"type":"Image","color":"#FF0000FF"},
            {"type":"Button","interactable":false}],
        "children":[{"name":"Label","components":[{"type":"RectTransform"},
            {"type":"Text","text":"Buy","color":"#FF0000FF"}]}]})";
    Harness game(CanvasScene(button));
    game.Frame();
    const Color disabled = game.Find<Button>("A").disabledColor;
    // The order matters: the image is first multiplied by the disabled tint and then loses half
    // its saturation.
    const Color expectedImage = Desaturate(Multiply(Color{1, 0, 0, 1}, disabled), 0.5f);
    EXPECT_EQ(Geometry(game).at(0)->vertices.at(0).color, expectedImage);
    const Color label = TextItems(LastFrame(game)).at(0).color;
    // The label gets the desaturation but not the tint. Pure red has a grey value of 0.299, so
    // halfway there red falls to 0.6495, green rises to 0.1495 and alpha stays at 1.
    EXPECT_FLOAT_EQ(label.r, 1.0f - 0.5f * (1.0f - 0.299f));
    EXPECT_FLOAT_EQ(label.g, 0.5f * 0.299f);
    EXPECT_FLOAT_EQ(label.a, 1.0f);
}

TEST(UiDrawing, RoundedPanelsHaveRoundCornersAndAGoldEdge) {
    Harness game(CanvasScene(R"({"name":"Panel","components":[{"type":"RectTransform","sizeDelta":[600,400]},
        {"type":"Image","imageType":"Rounded","color":"#2A1D14D9","cornerRadius":24,"borderWidth":3}]})"));
    game.Frame();
    const auto geometry = Geometry(game);
    // The fill comes first and the border second, so the border is drawn over the fill's edge.
    ASSERT_EQ(geometry.size(), 2u);
    const ScreenBox box = BoxOf(game, "Panel");
    // The straight sides still reach the edges of the box, so the bounds match it although its
    // corner is not a vertex.
    EXPECT_EQ(Bounds(*geometry[0]).min, box.min);
    EXPECT_EQ(Bounds(*geometry[0]).max, box.max);
    EXPECT_FALSE(HasVertex(*geometry[0], box.min)) << "the corner is cut";
    EXPECT_EQ(geometry[0]->vertices.at(0).color, *Color::FromHex("#2A1D14D9"));
    // The scene sets a border width but no border colour, so this gold is the default.
    EXPECT_EQ(geometry[1]->vertices.at(0).color, *Color::FromHex("#D9B25F"));
}

TEST(UiDrawing, MissingArtShowsThePlaceholder) {
    Harness game(CanvasScene(R"({"name":"Icon","components":[{"type":"RectTransform","sizeDelta":[96,96]},
        {"type":"Image","sprite":"art/ui/not-there.svg"}]})"));
    game.Frame();
    ASSERT_EQ(Geometry(game).size(), 1u);
    // A sprite that can't be found still gives one item, drawn with the null device's placeholder
    // texture, so the gap shows on the screen.
    EXPECT_EQ(Geometry(game)[0]->texture,
              RenderModule::Of(game.Context())->NullDevice().PlaceholderTexture());
}

TEST(UiDrawing, WorldCanvasesFollowTheirObjectThroughTheCameraBelowTheScreenUi) {
    Harness game(R"({"format":1,"objects":[
        {"name":"Cam","tag":"MainCamera","components":[{"type":"Camera","size":5.4}]},
        {"name":"Hud","components":[{"type":"Canvas"}],"children":[{"name":"Top","components":[
            {"type":"RectTransform","sizeDelta":[10,10]},{"type":"Image","color":"#0000FFFF"}]}]},
        {"name":"Enemy","position":[2,1,0],"children":[
            {"name":"Bar","position":[0,1,0],"components":[
                {"type":"Canvas","renderMode":"WorldSpace","worldUnitsPerUnit":0.01},
                {"type":"RectTransform","sizeDelta":[100,10]},{"type":"Image","color":"#FF0000FF"}]}]}]})");
    game.Frame();
    // 1080 pixels for 10.8 units: 100 pixels per unit; the bar's centre is at world (2, 2).
    const DrawGeometry* bar = GeometryColoured(game, {1, 0, 0, 1});
    ASSERT_TRUE(bar);
    const ScreenBox b = Bounds(*bar);
    EXPECT_NEAR(b.Centre().x, 960 + 200, 1e-2f);
    EXPECT_NEAR(b.Centre().y, 540 - 200, 1e-2f);
    // The bar is 100 by 10 canvas units at 0.01 world units each, so 1 by 0.1 in the world, or 100
    // by 10 pixels.
    EXPECT_NEAR(b.Size().x, 100, 1e-2f);
    EXPECT_NEAR(b.Size().y, 10, 1e-2f);
    // Hud stands before Enemy in the scene, so its place at the end of the list comes from the
    // kind of canvas and not from the hierarchy.
    EXPECT_EQ(Geometry(game).back()->vertices.at(0).color, (Color{0, 0, 1, 1}))
        << "screen canvases draw on top";

    game.Object("Enemy").transform.SetPosition({-1, 0, 0});
    game.Frame();
    EXPECT_NEAR(Bounds(*GeometryColoured(game, {1, 0, 0, 1})).Centre().x, 960 - 100, 1e-2f);
}

TEST(UiDrawing, AWorldBarIsDrawnWhereItsMovingCharacterIsDrawn) {
    // The character's body is drawn between physics steps; its bar must not lag or jitter against it.
    Harness game(R"({"format":1,"objects":[
        {"name":"Cam","tag":"MainCamera","components":[{"type":"Camera","size":5.4}]},
        {"name":"Enemy","components":[
            {"type":"RigidBody","bodyType":"Dynamic","gravityScale":0,"interpolate":true,"velocity":[3,0]}],
         "children":[
            {"name":"Body","components":[{"type":"SpriteRenderer","sprite":"art/none.svg","color":"#00FF00FF"}]},
            {"name":"Bar","components":[
                {"type":"Canvas","renderMode":"WorldSpace"},
                {"type":"RectTransform","sizeDelta":[100,10]},{"type":"Image","color":"#FF0000FF"}]}]}]})");
    // The uneven frame times make the frames fall at different points between physics steps. At 3
    // units per second and 100 pixels per unit, a frame of 1/60 s moves the body 5 pixels, so a
    // bar one frame behind would miss the tolerance by far.
    for (const float delta : {1 / 60.0f, 1 / 45.0f, 1 / 144.0f, 1 / 60.0f}) {
        game.Frame(delta);
        const DrawGeometry* body = GeometryColoured(game, {0, 1, 0, 1});
        const DrawGeometry* bar = GeometryColoured(game, {1, 0, 0, 1});
        ASSERT_TRUE(body && bar);
        EXPECT_NEAR(Bounds(*bar).Centre().x, Bounds(*body).Centre().x, 1e-2f) << "frame of " << delta << " s";
    }
}
