// Values the level's shared parts must agree on, which no loader can check: each ability icon counts
// down as long as the attack on its key takes to be ready again, on the key the attack listens to;
// each touch attack button fires its own staff's attack and runs its own icon for as long; the
// follow camera keeps to the level's map and follows the hero, who starts inside it.
#include "LevelStart.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/render/TileMapRenderer.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Image.hpp"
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
#include "player/MobileAbilities.hpp"
#include "player/StaffAttack.hpp"
#include "player/Weapon.hpp"
#include "player/Weapon1.hpp"
#include "player/Weapon2.hpp"
#include "player/WindWeapon.hpp"
#include "player/WindWeapon1.hpp"
#include "player/WindWeapon2.hpp"
#include "support/ScreenPointer.hpp"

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
    void SetUp() override { StartPastTheIntro(game, GetParam()); }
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

namespace {
// One staff's touch attack buttons (skill J, basic shot, skill L, as the icons' slots 1, 2, 3), the
// attack each must fire and the touch icon's cooldown beside it.
struct StaffButtons {
    const char* staff;
    float ellor::MobileAbilities::*cooldowns[3];
    ellor::StaffAttack& (*attacks[3])(Harness&);
};

template <typename Attack> ellor::StaffAttack& AttackOf(Harness& game) {
    return game.Find<Attack>("Ellor");
}

using M = ellor::MobileAbilities;
const StaffButtons kTouchStaffs[] = {
    {"Poison",
     {&M::cooldown1, &M::cooldown2, &M::cooldown3},
     {AttackOf<ellor::Weapon2>, AttackOf<ellor::Weapon>, AttackOf<ellor::Weapon1>}},
    {"Fire",
     {&M::fcooldown1, &M::fcooldown2, &M::fcooldown3},
     {AttackOf<ellor::FireWeapon2>, AttackOf<ellor::FireWeapon>, AttackOf<ellor::FireWeapon1>}},
    {"Ice",
     {&M::icooldown1, &M::icooldown2, &M::icooldown3},
     {AttackOf<ellor::IceWeapon2>, AttackOf<ellor::IceWeapon>, AttackOf<ellor::IceWeapon1>}},
    {"Wind",
     {&M::wcooldown1, &M::wcooldown2, &M::wcooldown3},
     {AttackOf<ellor::WindWeapon2>, AttackOf<ellor::WindWeapon>, AttackOf<ellor::WindWeapon1>}},
    {"Abyss",
     {&M::acooldown1, &M::acooldown2, &M::acooldown3},
     {AttackOf<ellor::AbyssWeapon2>, AttackOf<ellor::AbyssWeapon>, AttackOf<ellor::AbyssWeapon1>}},
};
constexpr const char* kSlotButtons[] = {"SkillJ", "Basic", "SkillL"};

// The level on a touch screen, so its touch buttons show.
class TouchWiring : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game.Context().Static<AppActivity>().touchScreen = true;
        StartPastTheIntro(game, GetParam());
        game.Frames(2);
    }
    Harness game;
};
} // namespace

TEST_P(TouchWiring, EachAttackButtonFiresItsAttackAndRunsItsIconAsLong) {
    const std::string touch = "/AllCanvas/MobileCanvas/Touch/";
    const M& icons = game.Find<M>("/AllCanvas");
    for (const StaffButtons& staff : kTouchStaffs) {
        // As if equipped, with both scrolls picked up.
        const std::string cluster = touch + "Attack_" + staff.staff;
        for (const StaffButtons& other : kTouchStaffs) {
            game.Object(touch + "Attack_" + other.staff).SetActive(&other == &staff);
        }
        for (const char* button : kSlotButtons) {
            game.Object(cluster + "/" + button).SetActive(true);
        }
        game.Frame();
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(std::string(staff.staff) + " " + kSlotButtons[slot]);
            const std::string button = cluster + "/" + kSlotButtons[slot];
            ellor::StaffAttack& attack = staff.attacks[slot](game);
            EXPECT_EQ(icons.*staff.cooldowns[slot], attack.timeRate);
            for (const StaffButtons& s : kTouchStaffs) {
                for (int n = 0; n < 3; ++n) {
                    s.attacks[n](game).nextTime = 0; // every attack ready
                }
            }
            const Vec2 at = BoxOf(game, button).Centre();
            game.input.PointerDown(0, at);
            game.Frames(2);
            game.input.PointerUp(0, at);
            game.Frame();
            for (const StaffButtons& s : kTouchStaffs) {
                for (int n = 0; n < 3; ++n) {
                    const bool fired = s.attacks[n](game).nextTime != 0;
                    EXPECT_EQ(fired, &s == &staff && n == slot) << s.staff << " attack " << n;
                }
            }
            EXPECT_GT(game.Find<Image>(button + "/Cooldown").FillAmount(), 0.0f) << "its icon runs";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TouchWiring, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWiring, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
