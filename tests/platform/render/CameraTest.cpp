// The main camera, its view and the conversions between world and screen.
#include "platform/render/Camera.hpp"

#include "RenderFixture.hpp"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

TEST(Camera, WorldAndScreenConvertBothWays) {
    auto game = MakeRenderHarness(SceneWith(R"({"name": "Cam", "position": [3, -2, -10],
        "components": [{"type": "Camera", "size": 4}]})"));
    game->Frame();
    const Camera& camera = game->Find<Camera>("Cam");
    EXPECT_EQ(camera.Viewport(), Vec2(1000, 800));
    // Camera size is half the visible height: 800 pixels / (2 * 4) units = 100. The width follows
    // from the output, 1000 / 100 = 10 units.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100);
    EXPECT_EQ(camera.ViewSize(), Vec2(10, 8));

    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    // Screen y grows downwards while world y grows upwards. For the second case x = 500 + (4 - 3)
    // * 100 = 600 and y = 400 - (-1 + 2) * 100 = 300.
    const Case cases[] = {
        {{3, -2, 0}, {500, 400}}, // the centre
        {{4, -1, 5}, {600, 300}}, // up and right; z plays no part
        {{-2, 2, 0}, {0, 0}},     // top-left corner
        {{8, -6, 0}, {1000, 800}},
    };
    for (const Case& c : cases) {
        const Vec2 screen = camera.WorldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-4);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-4);
        const Vec3 back = camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-5);
        EXPECT_NEAR(back.y, c.world.y, 1e-5);
        // Depth is lost on the way to the screen, so points come back on the plane z = 0, even the
        // one that started at z = 5.
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST(Camera, DefaultSizeShowsElevenUnits) {
    auto game = MakeRenderHarness(SceneWith(R"({"name": "Cam", "components": [{"type": "Camera"}]})"));
    // An output of another shape and height than the fixture's: the visible height must stay 11
    // units, twice the default size of 5.5.
    Device(*game).SetOutputSize({1920, 1080});
    game->Frame();
    EXPECT_FLOAT_EQ(game->Find<Camera>("Cam").ViewSize().y, 11);
}

TEST(Camera, MainIsTheFirstEnabledTaggedOneElseTheFirstEnabled) {
    auto game = MakeRenderHarness(SceneWith(R"(
        {"name": "Plain", "components": [{"type": "Camera"}]},
        {"name": "TaggedOff", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
        {"name": "Tagged", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "Later", "tag": "MainCamera", "components": [{"type": "Camera"}]})"));
    Scene& scene = game->GetScene();
    // "Plain" comes first but has no tag, and "TaggedOff" has the tag but is disabled, so both are
    // passed over. Addresses are compared to prove it is that very component.
    EXPECT_EQ(Camera::Main(scene).Get(), &game->Find<Camera>("Tagged"));
    // Deactivating the object rules its camera out just as disabling the component does.
    game->Object("Tagged").SetActive(false);
    EXPECT_EQ(Camera::Main(scene).Get(), &game->Find<Camera>("Later"));
    // No usable camera carries the tag any more, so the choice falls back to hierarchy order,
    // where "Plain" is first.
    game->Object("Later").tag = "Untagged";
    EXPECT_EQ(Camera::Main(scene).Get(), &game->Find<Camera>("Plain"));
    game->Find<Camera>("Plain").SetEnabled(false);
    // "Later" is now untagged, yet it is the one camera still enabled.
    EXPECT_EQ(Camera::Main(scene).Get(), &game->Find<Camera>("Later"));
}

TEST(Camera, BackgroundColourClearsTheFrame) {
    auto game = MakeRenderHarness(
        SceneWith(R"({"name": "Cam", "components": [{"type": "Camera", "backgroundColor": "#2B2250FF"}]})"));
    game->Frame();
    // The colour is written as RRGGBBAA; comparing bytes avoids depending on how the channels are
    // stored.
    const Color clear = Device(*game).LastFrame().clearColor;
    EXPECT_EQ(clear.R8(), 0x2B);
    EXPECT_EQ(clear.G8(), 0x22);
    EXPECT_EQ(clear.B8(), 0x50);
}

TEST(Camera, WithoutACameraNoWorldIsDrawnButFramesArePresented) {
    auto game = MakeRenderHarness(SceneWith(R"({"name": "Box", "components": [
        {"type": "SpriteRenderer", "sprite": "art/box.svg"}]})"));
    game->Frames(3);
    // Presenting must not depend on finding a camera.
    EXPECT_EQ(Device(*game).PresentCount(), 3);
    EXPECT_TRUE(Device(*game).LastFrame().Items().empty());
}

TEST(Camera, PaintersDrawOnTopOfTheWorld) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Box", "components": [
        {"type": "SpriteRenderer", "sprite": "art/box.svg"}]})"));
    // The painter gets the frame's draw list after the world has been added to it, so whatever it
    // appends lands on top.
    game->engine->Module<RenderModule>()->AddPainter([](Scene&, DrawList& list, RenderDevice&) {
        list.AddRect({0, 0}, {10, 10}, Color{0, 1, 0, 1});
    });
    game->Frame();
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_EQ(geometry.size(), 2u);
    // The texture tells the two apart: a plain rectangle has texture 0, a sprite does not.
    EXPECT_NE(geometry[0]->texture, 0u); // the sprite
    EXPECT_EQ(geometry[1]->texture, 0u); // the painter's rectangle, last
}

TEST(Camera, BackendDeviceReplacesTheNullDevice) {
    auto game = MakeRenderHarness(SceneWith(CameraObject()));
    // The caller keeps ownership of the device. It is declared after the harness and so destroyed
    // first, which is why the module must let go of it before the test ends.
    NullRenderDevice other;
    RenderModule& render = *game->engine->Module<RenderModule>();
    render.SetDevice(&other);
    game->Frame();
    EXPECT_EQ(other.PresentCount(), 1);
    EXPECT_EQ(Device(*game).PresentCount(), 0);
    // Null selects the built-in device again. Its count was 0 while the other device was in use
    // and reaches 1 with the next frame.
    render.SetDevice(nullptr);
    game->Frame();
    EXPECT_EQ(&render.Device(), &render.NullDevice());
    EXPECT_EQ(Device(*game).PresentCount(), 1);
    EXPECT_EQ(RenderModule::Of(game->Context()), &render);
}

} // namespace
} // namespace platform::testing
