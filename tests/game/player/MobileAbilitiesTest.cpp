// The touch cooldown icons, each pressed through its own on-screen button: a press fills only its
// slot's icon, which empties over the slot's duration; a press during the countdown is not
// remembered; a press while the hero is locked waits for the lock to end.
#include "player/MobileAbilities.hpp"

#include "platform/ui/Image.hpp"
#include "player/KeyBoardController.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"
#include "support/TouchKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace platform;
using namespace platform::testing;
using ellor::MobileAbilities;
using nlohmann::json;

namespace {

struct Slot {
    std::string group; // field prefix: "", "f", "i", "w", "a"
    int number;        // 1 (J), 2 (K), 3 (L)

    std::string Operation() const {
        std::string op;
        for (char c : group) {
            op += static_cast<char>(c - 'a' + 'A');
        }
        return op + "JKL"[number - 1];
    }
    std::string Icon() const { return "/Hud/Icons/" + Operation(); }
    std::string Button() const { return "/Buttons/" + Operation(); }
};

std::vector<Slot> AllSlots() {
    std::vector<Slot> out;
    for (const char* group : {"", "f", "i", "w", "a"}) {
        for (int n = 1; n <= 3; ++n) {
            out.push_back({group, n});
        }
    }
    return out;
}

// The hero, a "Hud" with MobileAbilities and its fifteen icons, and one held-to-repeat button per
// slot calling its operation. Every slot's cooldown is `cooldown` seconds.
std::unique_ptr<Harness> WithButtons(float cooldown) {
    json abilities = {{"type", "MobileAbilities"}};
    json icons = json::array();
    json buttons = json::array();
    int i = 0;
    for (const Slot& slot : AllSlots()) {
        const std::string n = std::to_string(slot.number);
        abilities[slot.group + "abilityImage" + n] = "Icons/" + slot.Operation();
        abilities[slot.group + "cooldown" + n] = cooldown;
        icons.push_back(
            {{"name", slot.Operation()}, {"components", {{{"type", "Image"}, {"imageType", "Filled"}}}}});
        const json press = {{"type", "PressButton"},
                            {"OnPressed", {SceneCall("/Hud", "MobileAbilities", slot.Operation())}}};
        buttons.push_back(ScreenButton(slot.Operation(), 150.0f + 170.0f * static_cast<float>(i % 5),
                                       150.0f + 170.0f * static_cast<float>(i / 5), press));
        ++i;
    }
    auto game =
        std::make_unique<Harness>(SceneWith({GroundBox("Ground", 0, 0, 40),
                                             PassPlatforms(30, 3, 2),
                                             Hero(),
                                             {{"name", "Hud"},
                                              {"components", {abilities}},
                                              {"children", {{{"name", "Icons"}, {"children", icons}}}}},
                                             ScreenCanvas("Buttons", buttons)}));
    GiveHeroParameters(*game, "Ellor");
    game->Frame();
    return game;
}

float Fill(Harness& game, const Slot& slot) {
    return game.Find<Image>(slot.Icon()).FillAmount();
}

// Down one frame (the button raises the request after the icons' tick), up the next (the icon fills
// and runs down that frame).
void Tap(Harness& game, const Slot& slot, int finger = 0) {
    FingerDownOn(game, finger, slot.Button());
    game.Frame();
    game.input.PointerUp(finger, CentreOf(game, slot.Button()));
    game.Frame();
}

class TouchAbilityButton : public ::testing::TestWithParam<Slot> {};

} // namespace

TEST(TouchAbilities, EveryIconStartsReady) {
    auto game = WithButtons(1);
    for (const Slot& slot : AllSlots()) {
        EXPECT_EQ(Fill(*game, slot), 0.0f) << slot.Operation();
    }
}

TEST_P(TouchAbilityButton, FillsOnlyItsIconWhichEmptiesOverTheCooldown) {
    const Slot pressed = GetParam();
    auto game = WithButtons(0.5f);
    Tap(*game, pressed); // fills and runs down one frame
    for (const Slot& slot : AllSlots()) {
        if (slot.Operation() == pressed.Operation()) {
            EXPECT_NEAR(Fill(*game, slot), 1 - (1 / 60.0f) / 0.5f, 1e-4f);
        } else {
            EXPECT_EQ(Fill(*game, slot), 0.0f) << slot.Operation() << " also started";
        }
    }
    game->RunFor(0.45f);
    EXPECT_GT(Fill(*game, pressed), 0.0f);
    game->RunFor(0.1f);
    EXPECT_EQ(Fill(*game, pressed), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(EverySlot, TouchAbilityButton, ::testing::ValuesIn(AllSlots()),
                         [](const ::testing::TestParamInfo<Slot>& info) { return info.param.Operation(); });

TEST(TouchAbilities, APressDuringTheCountdownIsNotRemembered) {
    auto game = WithButtons(0.5f);
    const Slot basic{"", 2};
    Tap(*game, basic);
    game->RunFor(0.2f);
    Tap(*game, basic); // while it runs
    game->RunFor(0.4f);
    EXPECT_EQ(Fill(*game, basic), 0.0f);
    game->RunFor(0.5f);
    EXPECT_EQ(Fill(*game, basic), 0.0f) << "no second countdown";
    EXPECT_FALSE(game->Find<MobileAbilities>("Hud").k);
}

TEST(TouchAbilities, HeldTheIconStartsAgainRightAfterItEmpties) {
    auto game = WithButtons(0.5f);
    const Slot skill{"w", 3};
    FingerDownOn(*game, 0, skill.Button());
    game->RunFor(0.55f);
    EXPECT_GT(Fill(*game, skill), 0.9f) << "a second countdown began at once";
}

TEST(TouchAbilities, APressWhileDeadStartsTheMomentControlReturns) {
    auto game = WithButtons(0.5f);
    const Slot slot{"a", 1};
    bool& locked = game->Find<ellor::KeyBoardController>("Ellor")._blockAllMove;
    locked = true;
    Tap(*game, slot);
    game->RunFor(1);
    EXPECT_EQ(Fill(*game, slot), 0.0f);
    EXPECT_TRUE(game->Find<MobileAbilities>("Hud").aj) << "the request waits";
    locked = false;
    game->Frame();
    EXPECT_NEAR(Fill(*game, slot), 1 - (1 / 60.0f) / 0.5f, 1e-4f);
}

TEST(TouchAbilities, TwoButtonsHeldByTwoFingersRunTogether) {
    auto game = WithButtons(1);
    const Slot a{"", 1};
    const Slot b{"i", 3};
    FingerDownOn(*game, 0, a.Button());
    FingerDownOn(*game, 1, b.Button());
    game->Frames(2);
    EXPECT_GT(Fill(*game, a), 0.9f);
    EXPECT_GT(Fill(*game, b), 0.9f);
}
