// Renderers draw back to front by sorting layer, then order in layer, then hierarchy order; disabled
// renderers and inactive objects draw nothing.
#include "RenderFixture.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Each renderer is told apart by the red byte of its tint.
std::string Tinted(const std::string& name, int red, const std::string& fields,
                   const std::string& object = {}) {
    // "#RRGGBBAA" and its terminator take 10 bytes. `red` must lie in 0 to 255 to stay two digits;
    // 10 becomes "#0A0000FF".
    char colour[16];
    std::snprintf(colour, sizeof colour, "#%02X0000FF", red);
    // `object` is inserted after the object's name and `fields` after the component's colour, so
    // each must be empty or start with a comma to keep the JSON valid.
    return R"({"name": ")" + name + "\"" + object + R"(, "components": [{"type": "SpriteRenderer",
        "sprite": "art/box.svg", "color": ")" +
           colour + "\"" + fields + "}]}";
}

// Lists the tints in the order drawn. Only the first vertex of each geometry is read, so this
// relies on every sprite having a geometry of its own; sprites merged into one batch would show up
// as a single entry.
std::vector<int> DrawnReds(Harness& game) {
    std::vector<int> reds;
    for (const DrawGeometry* g : Geometries(Device(game).LastFrame())) {
        reds.push_back(g->vertices.front().color.R8());
    }
    return reds;
}

TEST(DrawOrder, LayerThenOrderThenHierarchy) {
    // The objects are listed out of drawing order on purpose, so hierarchy order alone cannot
    // produce the expected result. D sits inside a group to show that nested objects take part in
    // the same ordering as top-level ones.
    const std::string objects =
        CameraObject() + "," + Tinted("A", 10, R"(, "sortingLayer": "Characters")") +
        R"(, {"name": "Group", "children": [)" + Tinted("D", 40, R"(, "sortingLayer": "Characters")") +
        "]}, " + Tinted("B", 20, R"(, "sortingLayer": "Background", "orderInLayer": 5)") + ", " +
        Tinted("C", 30, R"(, "sortingLayer": "Characters", "orderInLayer": -1)") + ", " +
        Tinted("E", 50, R"(, "sortingLayer": 6)") + ", " +
        Tinted("F", 60, R"(, "sortingLayer": "Foreground")");
    auto game = MakeRenderHarness(SceneWith(objects));
    game->Frame();
    // Background B; then Characters: C (order -1), A and D (order 0, A first in the hierarchy); then
    // Effects (layer 6, given as a number) E; then Foreground F.
    EXPECT_EQ(DrawnReds(*game), (std::vector<int>{20, 30, 10, 40, 50, 60}));
}

TEST(DrawOrder, ChangesAtRunTimeTakeEffectNextFrame) {
    auto game =
        MakeRenderHarness(SceneWith(CameraObject() + "," + Tinted("A", 10, "") + "," + Tinted("B", 20, "")));
    game->Frame();
    EXPECT_EQ(DrawnReds(*game), (std::vector<int>{10, 20}));
    // Writing the field is enough; no call announces the change, so the order has to be worked out
    // from current values in each frame.
    game->Find<SpriteRenderer>("A").orderInLayer = 3;
    game->Frame();
    EXPECT_EQ(DrawnReds(*game), (std::vector<int>{20, 10}));
}

// Covers three separate switches: the component, the object itself, and a parent whose child is
// active on its own.
TEST(DrawOrder, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    const std::string objects = CameraObject() + "," + Tinted("Shown", 10, "") + "," +
                                Tinted("Disabled", 20, R"(, "enabled": false)") + "," +
                                Tinted("Hidden", 30, "", R"(, "active": false)") +
                                R"(, {"name": "Off", "active": false,
                                "children": [)" +
                                Tinted("UnderOff", 40, "") + "]}";
    auto game = MakeRenderHarness(SceneWith(objects));
    game->Frame();
    EXPECT_EQ(DrawnReds(*game), (std::vector<int>{10}));

    game->Find<SpriteRenderer>("Shown").SetEnabled(false);
    // "Hidden" is deliberately left inactive, so 30 stays absent below while the disabled renderer
    // and the child of "Off" appear.
    game->Find<SpriteRenderer>("Disabled").SetEnabled(true);
    game->Object("Off").SetActive(true);
    game->Frame();
    EXPECT_EQ(DrawnReds(*game), (std::vector<int>{20, 40}));
}

TEST(DrawOrder, UnknownSortingLayerRefusesTheScene) {
    // The harness starts without a scene so that the load happens inside the try block.
    auto game = MakeRenderHarness();
    try {
        game->LoadSceneJson(SceneWith(Tinted("A", 10, R"(, "sortingLayer": "Behind")")));
        FAIL() << "the scene loaded";
    } catch (const LoadError& e) {
        // The message has to name both the field and the rejected value, so that the mistake can
        // be found in the scene data.
        EXPECT_NE(std::string(e.what()).find("SpriteRenderer.sortingLayer"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Behind"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace platform::testing
