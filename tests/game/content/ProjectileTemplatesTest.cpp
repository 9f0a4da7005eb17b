// The hero's projectile templates (assets/templates/projectiles): each one, fired from a fire point
// turned to face left, flies that way at its own Bullet speed, falls only if its body has gravity,
// stands still after a second if it carries StopBullet, and removes itself after its TimeToLive.
#include "platform/core/Resources.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/Bullet.hpp"
#include "player/StopBullet.hpp"
#include "support/Harness.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Lists the projectile templates on disk and flies each one in an otherwise empty scene, so a new
// JSON file in the folder gets its test without a change here. The test checks how the shot is
// built, then lets time pass in steps: 6 frames for the velocity, 1.6 s more for a StopBullet, and
// last the whole TimeToLive. That order matters, since the shot must exist for the early checks
// and be gone for the final one.
std::vector<std::string> ProjectileNames() {
    std::vector<std::string> names;
    const auto dir = std::filesystem::path(ELLOR_ASSET_DIR) / "templates" / "projectiles";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ProjectileTemplate : public ::testing::TestWithParam<std::string> {};

TEST_P(ProjectileTemplate, FliesTheWayItIsFiredAndRemovesItself) {
    Harness game(R"({"format":1,"objects":[]})");
    const auto tpl = game.Context().Assets().LoadTemplate("projectiles/" + GetParam());
    // Half a turn about y points the shot's right side to -x, so a speed of 10 must show as a
    // velocity of -10.
    SceneObject& shot = Instantiate(game.GetScene(), *tpl, Vec3(0, 20, 0), FromEuler(Vec3(0, 180, 0)));
    // Tells whether the object still exists; the plain reference must not be used once the shot
    // has removed itself.
    const Ref<SceneObject> alive(shot);

    EXPECT_EQ(shot.tag, "PlayerBullet");
    EXPECT_EQ(shot.layer, game.Context().settings.LayerFromName("PlayerBullet"));
    auto body = shot.GetComponent<RigidBody>();
    auto collider = shot.GetComponent<Collider>();
    auto bullet = shot.GetComponent<ellor::Bullet>();
    // Stops here if one is missing, as the lines below dereference all three.
    ASSERT_TRUE(body && collider && bullet);
    EXPECT_EQ(body->GetBodyType(), BodyType::Dynamic);
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(bullet->rb.Get(), body.Get());
    EXPECT_FALSE(shot.GetComponentsInChildren<SpriteRenderer>(true).empty()) << "a projectile needs art";

    game.Frames(6);
    EXPECT_NEAR(body->Velocity().x, -bullet->speed, 0.01f);
    if (body->GravityScale() == 0) {
        EXPECT_EQ(body->Velocity().y, 0.0f);
    } else {
        EXPECT_LT(body->Velocity().y, 0.0f);
    }

    if (shot.GetComponent<ellor::StopBullet>()) {
        // With the 6 frames before it this makes about 1.2 s, just past the stop.
        game.RunFor(1.1f);
        ASSERT_TRUE(alive);
        const Vec3 at = shot.transform.Position();
        game.RunFor(0.5f);
        EXPECT_EQ(shot.transform.Position(), at) << "stands still after a second";
    }

    // Read while the bullet still exists, and added to the time already flown, so the total is
    // sure to exceed the lifetime.
    game.RunFor(bullet->TimeToLive);
    EXPECT_FALSE(alive) << "still there after its TimeToLive";
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}

INSTANTIATE_TEST_SUITE_P(Attacks, ProjectileTemplate, ::testing::ValuesIn(ProjectileNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
