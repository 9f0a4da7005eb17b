// Tracks on the render folder's components: the sprite renderer's frame and colour, and the virtual
// camera's view size.
#include "AnimFixture.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/VirtualCamera.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class RenderTracks : public AnimFixture {};

} // namespace

// Colour tracks write one channel each, so r and a must still hold what the scene's hex colour
// gave them: 0x40 / 255 and 0x80 / 255.
TEST_F(RenderTracks, ColourTracksTintTheSpriteRendererKeepingOtherChannels) {
    WriteController("hit", R"({"format":1,"clips":[{"name":"Hit","length":0.08,"tracks":[
        {"target":"Body","property":"color.g","keys":[{"t":0,"v":1},{"t":0.08,"v":0.5}]},
        {"target":"Body","property":"color.b","keys":[{"t":0,"v":0.5}]}]}],
        "states":[{"name":"Hit","clip":"Hit"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Enemy","components":[{"type":"Animator","controller":"hit"}],
        "children":[{"name":"Body","components":[{"type":"SpriteRenderer","color":"#40FFFF80"}]}]}]})");
    auto& renderer = game->Find<SpriteRenderer>("/Enemy/Body");
    // Half of the 0.08 s clip: g is midway from 1 to 0.5, at 0.75, and b has a single key, which
    // holds for the whole clip.
    game->Frame(0.04f);
    EXPECT_FLOAT_EQ(renderer.color.r, 0x40 / 255.0f);
    EXPECT_FLOAT_EQ(renderer.color.g, 0.75f);
    EXPECT_EQ(renderer.color.b, 0.5f);
    EXPECT_FLOAT_EQ(renderer.color.a, 0x80 / 255.0f);
    // Runs past the end; the clip does not loop, so g rests on its last key.
    game->Frame(0.1f);
    EXPECT_EQ(renderer.color.g, 0.5f);
}

TEST_F(RenderTracks, SpriteFramesSwitchTheRenderersSprite) {
    WriteController("walk", R"({"format":1,"clips":[{"name":"Walk","length":0.5,"loop":true,"tracks":[
        {"target":"Body","property":"sprite","keys":[{"t":0,"v":"art/test/walk_1.svg"},{"t":0.25,"v":"art/test/walk_2.svg"}]}]}],
        "states":[{"name":"Walk","clip":"Walk"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Hero","components":[{"type":"Animator","controller":"walk"}],
        "children":[{"name":"Body","components":[{"type":"SpriteRenderer","sprite":"art/test/idle.svg"}]}]}]})");
    auto& renderer = game->Find<SpriteRenderer>("/Hero/Body");
    // Sprite keys switch without blending. The frames land at 0.1 s, 0.35 s and 0.6 s; the last
    // wraps to 0.1 s in the 0.5 s loop and so shows walk_1 again.
    game->Frame(0.1f);
    EXPECT_EQ(renderer.sprite.art, "art/test/walk_1.svg");
    game->Frame(0.25f);
    EXPECT_EQ(renderer.sprite.art, "art/test/walk_2.svg");
    game->Frame(0.25f);
    EXPECT_EQ(renderer.sprite.art, "art/test/walk_1.svg");
}

TEST_F(RenderTracks, TheVirtualCameraViewSizeIsAFloatField) {
    WriteController("zoom", R"({"format":1,"clips":[{"name":"Zoom","length":2,"tracks":[
        {"target":"Cam","property":"VirtualCamera.size","ease":"smooth","keys":[{"t":0,"v":5},{"t":2,"v":8}]}]}],
        "states":[{"name":"Zoom","clip":"Zoom"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Rig","components":[{"type":"Animator","controller":"zoom"}],
        "children":[{"name":"Cam","components":[{"type":"VirtualCamera"}]}]}]})");
    // The smooth ease is at one half when time is, so the midpoint is 5 + 3 / 2 = 6.5, as it would
    // be without easing.
    game->Frame(1.0f);
    EXPECT_FLOAT_EQ(game->Find<VirtualCamera>("/Rig/Cam").size, 6.5f);
    // At 3 s the 2 s clip is over and the size must equal the last key exactly, hence the plain
    // equality.
    game->Frame(2.0f);
    EXPECT_EQ(game->Find<VirtualCamera>("/Rig/Cam").size, 8.0f);
}
