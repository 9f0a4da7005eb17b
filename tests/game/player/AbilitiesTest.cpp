// The keyboard cooldown icons: a held key starts a slot's countdown unless the hero is locked, the
// icon's fill falls linearly over the slot's duration, and every slot runs on its own.
#include "player/Abilities.hpp"

#include "platform/ui/Image.hpp"
#include "player/KeyBoardController.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::Abilities;
using nlohmann::json;

namespace {

// Group prefixes in declaration order, and the icons' object names.
const char* const kGroups[] = {"", "f", "i", "w", "a"};

// The group without a prefix names its icons p1 to p3, since a bare number would be a poor object
// name; the others use their letter, so prefix "f" and slot 2 give "f2".
std::string IconName(const std::string& prefix, int slot) {
    return (prefix.empty() ? std::string("p") : prefix) + std::to_string(slot);
}

// The hero and an "Abilities" object whose fifteen icons are its children; `fields` sets keys and
// durations ("ability1": "J", "fcooldown2": 3, ...).
std::unique_ptr<Harness> WithIcons(const json& fields) {
    json abilities = {{"type", "Abilities"}};
    json icons = json::array();
    for (const std::string prefix : kGroups) {
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string name = IconName(prefix, slot);
            // The field name keeps the empty prefix as it is ("abilityImage1", "fabilityImage1")
            // while the icon's name does not, so the two must be built separately. The path starts
            // at the object that carries the component.
            abilities[prefix + "abilityImage" + std::to_string(slot)] = "Icons/" + name;
            icons.push_back({{"name", name}, {"components", {{{"type", "Image"}, {"imageType", "Filled"}}}}});
        }
    }
    // Merged last, so a caller's field wins over one set above, and a field nobody sets keeps its
    // construction value.
    abilities.update(fields);
    auto game =
        std::make_unique<Harness>(SceneWith({GroundBox("Ground", 0, 0, 40),
                                             PassPlatforms(30, 3, 2),
                                             Hero(),
                                             {{"name", "Hud"},
                                              {"components", {abilities}},
                                              {"children", {{{"name", "Icons"}, {"children", icons}}}}}}));
    GiveHeroParameters(*game, "Ellor");
    return game;
}

Image& Icon(Harness& game, const std::string& prefix, int slot) {
    return game.Find<Image>("/Hud/Icons/" + IconName(prefix, slot));
}
Abilities& Slots(Harness& game) {
    return game.Find<Abilities>("Hud");
}
// Hands out a reference to the hero's own flag, so assigning to the result locks or unlocks the
// hero directly.
bool& Locked(Harness& game) {
    return game.Find<ellor::KeyBoardController>("Ellor")._blockAllMove;
}

TEST(Abilities, EveryIconStartsReady) {
    auto game = WithIcons(json::object());
    game->Frame();
    for (const std::string prefix : kGroups) {
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_EQ(Icon(*game, prefix, slot).FillAmount(), 0.0f) << prefix << slot;
        }
    }
}

TEST(Abilities, TheFillFallsLinearlyOverTheDurationThenTheSlotIsReady) {
    auto game = WithIcons({{"ability1", "J"}}); // cooldown1 keeps its construction value, 5 s
    // 5/16 is 0.3125, which a float holds exactly, so sixteen such frames add up to 5 s without
    // rounding and the end can be checked for exact equality.
    const float frame = 5.0f / 16;
    game->Frame(frame);
    game->input.Press(Key::J);
    game->Frame(frame); // starts and runs down in the same frame
    game->input.Release(Key::J);
    for (int n = 1; n < 16; ++n) {
        SCOPED_TRACE(n);
        // The frame of the key press already counts as n = 1, so the first fill seen is 0.9375,
        // and after n = 15 the loop's last frame is the sixteenth.
        EXPECT_NEAR(Icon(*game, "", 1).FillAmount(), 1 - n / 16.0f, 1e-5f);
        EXPECT_TRUE(Slots(*game).isCooldown);
        game->Frame(frame);
    }
    EXPECT_EQ(Icon(*game, "", 1).FillAmount(), 0.0f);
    EXPECT_FALSE(Slots(*game).isCooldown);
}

TEST(Abilities, HoldingTheKeyRestartsTheCountdownTheFrameAfterItEnds) {
    auto game = WithIcons({{"ability2", "K"}, {"cooldown2", 1}});
    game->Frame(0.25f);
    game->input.Press(Key::K);
    std::vector<float> fills;
    for (int n = 0; n < 6; ++n) {
        game->Frame(0.25f);
        fills.push_back(Icon(*game, "", 2).FillAmount());
    }
    // A quarter of the one second goes each frame. The fourth frame ends at 0 although K is still
    // down; the fifth starts the slot anew and takes its first quarter at once, hence 0.75 and not
    // 1.
    EXPECT_EQ(fills, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f, 0.75f, 0.5f}));
}

TEST(Abilities, TheLockKeepsACountdownFromStartingButNeverStopsOne) {
    auto game = WithIcons({{"ability1", "J"}, {"cooldown1", 1}, {"iability3", "L"}, {"icooldown3", 1}});
    game->Frame(0.25f);
    game->input.Press(Key::L);
    game->Frame(0.25f); // Ice slot 3 runs: 0.75 left
    game->input.Release(Key::L);
    // The lock must be set before J goes down, or slot 1 would start in the next frame.
    Locked(*game) = true;
    game->input.Press(Key::J); // held while dead
    game->Frames(2);
    // Three quarters of a second use up the 0.75 that was left; the two frames before them push it
    // past the end, and the fill must still read exactly 0.
    game->Frame(0.25f);
    game->Frame(0.25f);
    game->Frame(0.25f);
    EXPECT_EQ(Icon(*game, "i", 3).FillAmount(), 0.0f) << "ran out while locked";
    EXPECT_FALSE(Slots(*game).iisCooldown3);
    EXPECT_EQ(Icon(*game, "", 1).FillAmount(), 0.0f);
    EXPECT_FALSE(Slots(*game).isCooldown);
    // A held key is enough to start a slot, so J still down at the unlocking would start slot 1
    // and hide whether the locked press had been stored.
    game->input.Release(Key::J); // let go before the lock ends
    game->Frame(0.25f);
    Locked(*game) = false;
    game->Frames(3);
    EXPECT_EQ(Icon(*game, "", 1).FillAmount(), 0.0f);
    EXPECT_FALSE(Slots(*game).isCooldown);
}

TEST(Abilities, SlotsSharingAKeyStartTogetherAndSlotsWithoutAKeyNever) {
    auto game = WithIcons({{"ability1", "J"}, {"fability1", "J"}, {"wability2", "K"}});
    game->Frame(0.1f);
    game->input.Press(Key::J);
    game->Frame(0.1f);
    for (const std::string prefix : kGroups) {
        for (int slot = 1; slot <= 3; ++slot) {
            // K is bound but not pressed, so "w" slot 2 must stay at 0 just like the twelve slots
            // without a key.
            const bool started = slot == 1 && (prefix.empty() || prefix == "f");
            EXPECT_EQ(Icon(*game, prefix, slot).FillAmount() > 0, started) << prefix << slot;
        }
    }
    EXPECT_TRUE(Slots(*game).isCooldown);
    EXPECT_TRUE(Slots(*game).fisCooldown);
}

} // namespace
