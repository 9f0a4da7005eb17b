// Animation clips reach sprite renderers: colour tracks write the tint, sprite tracks switch the frame.
#include "RenderFixture.hpp"
#include "platform/animator/AnimatedVisuals.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Looks up the sprite renderer on an object the way an animation would and writes a colour and a
// sprite through the accessors it gets back.
TEST(AnimationWiring, ColourAndSpriteTracksReachTheRenderer) {
    auto game = MakeRenderHarness(SceneWith(R"({"name": "Rig", "components": [{"type": "SpriteRenderer",
        "sprite": "art/sheet.svg#idle"}]})"));
    SceneObject& rig = game->Object("Rig");
    auto& renderer = game->Find<SpriteRenderer>("Rig");

    const AnimatedColorAccess* colour = nullptr;
    // The lookup returns the component and fills in the matching accessor, whose setter needs that
    // same component passed in.
    ASSERT_EQ(AnimatedVisuals::Instance().FindColor(rig, &colour), &renderer);
    colour->set(renderer, Color{1, 1, 1, 0.25f});
    EXPECT_EQ(renderer.color.a, 0.25f);

    const AnimatedSpriteAccess* sprite = nullptr;
    ASSERT_EQ(AnimatedVisuals::Instance().FindSprite(rig, &sprite), &renderer);
    sprite->set(renderer, "#run");
    EXPECT_EQ(renderer.sprite.cell, "run");
}

} // namespace
} // namespace platform::testing
