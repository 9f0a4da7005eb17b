// Values the level's shared parts must agree on, which no loader can check: each ability icon counts
// down as long as the attack on its key takes to be ready again, on the key the attack listens to;
// the follow camera keeps to the level's map and follows the hero, who starts inside it.
#include "LevelStart.hpp"
#include "platform/render/TileMapRenderer.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "player/Abilities.hpp"
#include "player/AbyssWeapon.hpp"
#include "player/AbyssWeapon1.hpp"
#include "player/AbyssWeapon2.hpp"
#include "player/FireWeapon.hpp"
#include "player/FireWeapon1.hpp"
#include "player/FireWeapon2.hpp"
#include "player/IceWeapon.hpp"
#include "player/IceWeapon1.hpp"
#include "player/IceWeapon2.hpp"
#include "player/Weapon.hpp"
#include "player/Weapon1.hpp"
#include "player/Weapon2.hpp"
#include "player/WindWeapon.hpp"
#include "player/WindWeapon1.hpp"
#include "player/WindWeapon2.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
using ellor::Abilities;

// One staff's three icons (J, K, L: skill J, basic shot, skill L) and the attacks behind them.
struct StaffIcons {
    const char* staff;
    float Abilities::*cooldowns[3];
    std::optional<Key> Abilities::*keys[3];
    float (*timeRates[3])(Harness&);
};

template <typename Attack> float TimeRate(Harness& game) {
    return game.Find<Attack>("Ellor").timeRate;
}

const StaffIcons kStaffs[] = {
    {"Poison",
     {&Abilities::cooldown1, &Abilities::cooldown2, &Abilities::cooldown3},
     {&Abilities::ability1, &Abilities::ability2, &Abilities::ability3},
     {TimeRate<ellor::Weapon2>, TimeRate<ellor::Weapon>, TimeRate<ellor::Weapon1>}},
    {"Fire",
     {&Abilities::fcooldown1, &Abilities::fcooldown2, &Abilities::fcooldown3},
     {&Abilities::fability1, &Abilities::fability2, &Abilities::fability3},
     {TimeRate<ellor::FireWeapon2>, TimeRate<ellor::FireWeapon>, TimeRate<ellor::FireWeapon1>}},
    {"Ice",
     {&Abilities::icooldown1, &Abilities::icooldown2, &Abilities::icooldown3},
     {&Abilities::iability1, &Abilities::iability2, &Abilities::iability3},
     {TimeRate<ellor::IceWeapon2>, TimeRate<ellor::IceWeapon>, TimeRate<ellor::IceWeapon1>}},
    {"Wind",
     {&Abilities::wcooldown1, &Abilities::wcooldown2, &Abilities::wcooldown3},
     {&Abilities::wability1, &Abilities::wability2, &Abilities::wability3},
     {TimeRate<ellor::WindWeapon2>, TimeRate<ellor::WindWeapon>, TimeRate<ellor::WindWeapon1>}},
    {"Abyss",
     {&Abilities::acooldown1, &Abilities::acooldown2, &Abilities::acooldown3},
     {&Abilities::aability1, &Abilities::aability2, &Abilities::aability3},
     {TimeRate<ellor::AbyssWeapon2>, TimeRate<ellor::AbyssWeapon>, TimeRate<ellor::AbyssWeapon1>}},
};
// The keys of the staff attacks' buttons: Fire3, Fire1, Fire2 (assets/input.json).
constexpr Key kSlotKeys[] = {Key::J, Key::K, Key::L};

class LevelWiring : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { StartAsCommandLine(game, GetParam()); }
    Harness game;
};
} // namespace

TEST_P(LevelWiring, EachAbilityIconCountsDownAsLongAsItsAttackOnItsKey) {
    const Abilities& abilities = game.Find<Abilities>("/AllCanvas");
    for (const StaffIcons& staff : kStaffs) {
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(std::string(staff.staff) + " slot " + std::to_string(slot + 1));
            EXPECT_EQ(abilities.*staff.cooldowns[slot], staff.timeRates[slot](game));
            EXPECT_EQ(abilities.*staff.keys[slot], kSlotKeys[slot]);
        }
    }
}

TEST_P(LevelWiring, TheCameraKeepsToTheMapAndFollowsTheHeroWhoStartsInsideIt) {
    const TiledMap* map = game.Find<TileMapRenderer>("/Ground").Map();
    ASSERT_NE(map, nullptr);
    const Vec2 mapSize(static_cast<float>(map->width), static_cast<float>(map->height));
    const auto& camera = game.Find<VirtualCamera>("/Cameras/FollowCam");
    EXPECT_EQ(camera.bounds.max, mapSize);
    EXPECT_GE(camera.bounds.min.x, 0);
    EXPECT_GE(camera.bounds.min.y, 0);
    EXPECT_EQ(camera.follow.Get(), &game.Object("/Ellor"));
    const Vec3 start = game.Object("/Ellor").transform.Position();
    EXPECT_GT(start.x, camera.bounds.min.x);
    EXPECT_LT(start.x, mapSize.x);
    EXPECT_GT(start.y, camera.bounds.min.y);
    EXPECT_LT(start.y, mapSize.y);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWiring, ::testing::Values(1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
