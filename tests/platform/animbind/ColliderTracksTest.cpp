// The collider.enabled track on the physics folder's colliders.
#include "AnimFixture.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/physics/Collider.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class ColliderTracks : public AnimFixture {};

} // namespace

// One track on Leaf has to switch both its box and its circle collider. A bool key holds until the
// next one: at 0.25 s the true key from 0 still applies, and at 0.75 s the false key from 0.5 has
// taken over.
TEST_F(ColliderTracks, ColliderEnabledReachesEveryColliderOfTheTarget) {
    WriteController("door", R"({"format":1,"clips":[{"name":"Open","length":1,"tracks":[
        {"target":"Leaf","property":"collider.enabled","keys":[{"t":0,"v":true},{"t":0.5,"v":false}]}]}],
        "states":[{"name":"Open","clip":"Open"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Door","components":[{"type":"Animator","controller":"door"}],
        "children":[{"name":"Leaf","components":[{"type":"BoxCollider"},{"type":"CircleCollider"}]}]}]})");
    auto& leaf = game->Object("/Door/Leaf");
    game->Frame(0.25f);
    for (const auto& collider : leaf.GetComponents<Collider>()) {
        EXPECT_TRUE(collider->Enabled());
    }
    game->Frame(0.5f);
    const auto colliders = leaf.GetComponents<Collider>();
    // Without this count the loop below would pass on an empty list.
    ASSERT_EQ(colliders.size(), 2u);
    for (const auto& collider : colliders) {
        EXPECT_FALSE(collider->Enabled());
    }
}
