// The key and the emerald the hero carries: the item picked up first takes the left slot, the other
// the right one, and when one is spent the other moves to the left slot on the next physics tick; a
// second item of a kind held already is taken without a sound, a count and no icon.
#include "player/KeyHold.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::KeyHold;
using nlohmann::json;

namespace {

const char* const kPanels[] = {"KeyPanelLeft", "EmeraldPanelLeft", "KeyPanelRight", "EmeraldPanelRight"};

std::unique_ptr<Harness> HeroWithSlots() {
    json keyHold = {{"type", "KeyHold"}, {"soundKey", "Audio/Key"}, {"soundEmerald", "Audio/Emerald"}};
    json panels = json::array();
    for (const char* panel : kPanels) {
        keyHold[panel] = std::string("/Hud/") + panel;
        panels.push_back({{"name", panel}, {"active", false}});
    }
    const json hud = {{"name", "Hud"}, {"children", panels}};
    auto game = std::make_unique<Harness>(
        SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(60, 3, 2), hud,
                   Hero({.components = {keyHold},
                         .audio = {Sound("Key", "coin_gold"), Sound("Emerald", "coin_silver")}})}));
    GiveHeroParameters(*game, "Ellor");
    game->Frames(2);
    return game;
}

// A pickup of that tag put on the hero; taken within a few frames.
void PickUp(Harness& game, const std::string& tag) {
    static int made = 0;
    SceneObject& pickup = game.GetScene().CreateObject(tag + std::to_string(++made));
    pickup.tag = tag;
    pickup.layer = game.Object("Ellor").layer;
    pickup.transform.SetPosition(Vec3(0, 0.8f, 0));
    auto& trigger = pickup.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = Vec2(0.5f, 0.5f);
    game.Frames(3);
}

// The panels shown, as "K" / "E" for the left and right slots: "KE" is key left, emerald right.
std::string Slots(Harness& game) {
    auto shown = [&](const char* panel) { return game.Object(std::string("/Hud/") + panel).ActiveSelf(); };
    std::string left = std::string(shown("KeyPanelLeft") ? "K" : "") + (shown("EmeraldPanelLeft") ? "E" : "");
    std::string right =
        std::string(shown("KeyPanelRight") ? "K" : "") + (shown("EmeraldPanelRight") ? "E" : "");
    return (left.empty() ? "_" : left) + (right.empty() ? "_" : right);
}

struct Story {
    const char* name;
    std::vector<std::string> steps; // "key", "emerald" (picked up), "door: key", "door: emerald" (spent)
    std::vector<std::string> slots; // after each step
};

class KeySlots : public ::testing::TestWithParam<Story> {};

} // namespace

TEST_P(KeySlots, FirstPickedSitsLeftAndTheOtherMovesLeftWhenOneIsSpent) {
    const Story story = GetParam();
    auto game = HeroWithSlots();
    auto& hold = game->Find<KeyHold>("Ellor");
    for (std::size_t i = 0; i < story.steps.size(); ++i) {
        const std::string& step = story.steps[i];
        if (step == "door: key") {
            hold.key -= 1; // as a door spends it
            game->PhysicsTicks(1);
        } else if (step == "door: emerald") {
            hold.emerald -= 1;
            game->PhysicsTicks(1);
        } else {
            PickUp(*game, step);
        }
        EXPECT_EQ(Slots(*game), story.slots[i]) << "after " << step;
        EXPECT_EQ(hold.hold, hold.key == 1) << step;
        EXPECT_EQ(hold.hasKey, hold.hold) << step;
        EXPECT_EQ(hold.holdEmerald, hold.emerald == 1) << step;
        EXPECT_EQ(hold.hasEmerald, hold.holdEmerald) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeyHold, KeySlots,
    ::testing::Values(
        Story{"key then emerald, the key spent", {"key", "emerald", "door: key"}, {"K_", "KE", "E_"}},
        Story{"emerald then key, the emerald spent", {"emerald", "key", "door: emerald"}, {"E_", "EK", "K_"}},
        Story{"a second key over key and emerald shows nothing new",
              {"key", "emerald", "key", "door: key"},
              {"K_", "KE", "KE", "E_"}},
        Story{"a second emerald over the emerald alone", {"emerald", "emerald"}, {"E_", "E_"}},
        Story{"both spent, then a key again",
              {"key", "emerald", "door: key", "door: emerald", "key"},
              {"K_", "KE", "E_", "__", "K_"}}),
    NameOfCase{});

// A second key: the pickup is gone, without a sound, and the count stays 1.
TEST(KeyHold, ASecondKeyIsTakenWithoutSoundOrCount) {
    auto game = HeroWithSlots();
    auto& hold = game->Find<KeyHold>("Ellor");
    auto& sound = game->Find<AudioSource>("/Ellor/Audio/Key");
    PickUp(*game, "key");
    PickUp(*game, "key");
    EXPECT_EQ(hold.key, 1);
    EXPECT_EQ(Plays(*game, sound), 1);
    EXPECT_EQ(CountObjects(*game, "key1") + CountObjects(*game, "key2"), 0) << "both pickups gone";
}

// A door taking more than there is leaves no count below zero: it reads 0 and the icons go.
TEST(KeyHold, ACountSpentBelowZeroReadsZero) {
    auto game = HeroWithSlots();
    auto& hold = game->Find<KeyHold>("Ellor");
    PickUp(*game, "key");
    hold.key -= 2;
    game->PhysicsTicks(1);
    EXPECT_EQ(hold.key, 0);
    EXPECT_EQ(Slots(*game), "__");
    PickUp(*game, "key");
    EXPECT_EQ(hold.key, 1) << "a key after it counts again";
    EXPECT_EQ(Slots(*game), "K_");
}
