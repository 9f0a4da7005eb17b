// A side that leaves the simulation inside a contact callback (destroyed, deactivated, collider
// disabled) takes nothing from that step: every pair found in the step still reaches each side that
// is active when its turn comes, and the exits follow once, after the step's enters.
#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "support/CaseName.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;
using Leave = std::function<void(Harness&, SceneObject&)>;

void DestroyIt(Harness& game, SceneObject& object) {
    game.GetScene().Destroy(object);
}
void DeactivateIt(Harness&, SceneObject& object) {
    object.SetActive(false);
}
void DisableItsCollider(Harness&, SceneObject& object) {
    object.GetComponent<BoxCollider>()->SetEnabled(false);
}

// Makes the recorder on `object` run `act` once, from its first callback of the given event.
void OnFirst(Harness& game, SceneObject& object, const std::string& event, Leave act) {
    auto& recorder = *object.GetComponent<ContactRecorder>();
    recorder.react = [&game, &object, event, act, done = false](const std::string& seen, Collider&) mutable {
        if (seen == event && !done) {
            done = true;
            act(game, object);
        }
    };
}

const std::string kHero = BoxBody("Hero", 0, 0, R"("gravityScale":0)");
const std::string kCoin =
    R"({"name":"Coin","components":[{"type":"BoxCollider","isTrigger":true,"size":[0.5,0.5]},
        {"type":"ContactRecorder","label":"coin"}]})";

struct PickupCase {
    const char* name;
    bool coinServedFirst; // the coin entered the world first, so each pair's callbacks go to it first
    Leave leave;          // what the coin does to itself in its trigger enter
    Lines lines;          // the whole step
};

void PrintTo(const PickupCase& c, std::ostream* os) {
    *os << c.name;
}

class PickupLeavingOnTouch : public ::testing::TestWithParam<PickupCase> {};

TEST_P(PickupLeavingOnTouch, TheOtherSideStillHearsTheEnterThenOneExit) {
    const PickupCase& c = GetParam();
    Harness game(c.coinServedFirst ? SceneOf({kCoin, kHero}) : SceneOf({kHero, kCoin}), Bare());
    OnFirst(game, game.Object("Coin"), "trigger-enter", c.leave);
    EXPECT_EQ(StepContacts(game), c.lines);
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(StepContacts(game).empty()) << "step " << step << ": the exits went out once";
    }
}

INSTANTIATE_TEST_SUITE_P(Contacts, PickupLeavingOnTouch,
                         ::testing::Values(PickupCase{"DestroysItselfServedFirst",
                                                      true,
                                                      DestroyIt,
                                                      {"coin:trigger-enter:Hero", "Hero:trigger-enter:Coin",
                                                       "coin:trigger-exit:Hero", "Hero:trigger-exit:Coin"}},
                                           PickupCase{"DeactivatesItselfServedFirst",
                                                      true,
                                                      DeactivateIt,
                                                      {"coin:trigger-enter:Hero", "Hero:trigger-enter:Coin",
                                                       "Hero:trigger-exit:Coin"}},
                                           PickupCase{"DisablesItsColliderServedFirst",
                                                      true,
                                                      DisableItsCollider,
                                                      {"coin:trigger-enter:Hero", "Hero:trigger-enter:Coin",
                                                       "coin:trigger-exit:Hero", "Hero:trigger-exit:Coin"}},
                                           PickupCase{"DestroysItselfServedSecond",
                                                      false,
                                                      DestroyIt,
                                                      {"Hero:trigger-enter:Coin", "coin:trigger-enter:Hero",
                                                       "Hero:trigger-exit:Coin", "coin:trigger-exit:Hero"}},
                                           PickupCase{"DeactivatesItselfServedSecond",
                                                      false,
                                                      DeactivateIt,
                                                      {"Hero:trigger-enter:Coin", "coin:trigger-enter:Hero",
                                                       "Hero:trigger-exit:Coin"}},
                                           PickupCase{"DisablesItsColliderServedSecond",
                                                      false,
                                                      DisableItsCollider,
                                                      {"Hero:trigger-enter:Coin", "coin:trigger-enter:Hero",
                                                       "Hero:trigger-exit:Coin", "coin:trigger-exit:Hero"}}),
                         NameOfCase{});

TEST(Contacts, EveryHitOfOneStepReachesABossThatDestroysItselfOnTheFirst) {
    // Two shots overlap the boss in the same step; the boss dies on the first hit and each shot
    // removes itself on touching. The boss stays until the end of the frame, so it hears both.
    const auto shot = [](const std::string& name, float x) {
        return R"({"name":")" + name + R"(","position":[)" + std::to_string(x) +
               R"(,0],"components":[{"type":"BoxCollider","isTrigger":true,"size":[0.5,0.5]},
                  {"type":"ContactRecorder","label":")" +
               name + R"("}]})";
    };
    Harness game(SceneOf({BoxBody("Boss", 0, 0, R"("gravityScale":0)", R"("size":[2,2])"),
                          shot("Shot1", -0.8f), shot("Shot2", 0.8f)}),
                 Bare());
    int hits = 0;
    game.Find<ContactRecorder>("Boss").react = [&](const std::string& event, Collider&) {
        if (event == "trigger-enter") {
            ++hits;
            game.GetScene().Destroy(game.Object("Boss"));
        }
    };
    for (const char* name : {"Shot1", "Shot2"}) {
        OnFirst(game, game.Object(name), "trigger-enter", DestroyIt);
    }
    EXPECT_EQ(StepContacts(game),
              (Lines{"Boss:trigger-enter:Shot1", "Shot1:trigger-enter:Boss", "Boss:trigger-enter:Shot2",
                     "Shot2:trigger-enter:Boss", "Boss:trigger-exit:Shot1", "Shot1:trigger-exit:Boss",
                     "Boss:trigger-exit:Shot2", "Shot2:trigger-exit:Boss"}));
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(StepContacts(game).empty());
}

struct OtherPairsCase {
    const char* name;
    Leave leave; // what the box does to itself in its first callback of the step
    Lines lines; // the step's lines after the ground's stay
};

void PrintTo(const OtherPairsCase& c, std::ostream* os) {
    *os << c.name;
}

class LeavingKeepsTheStepsOtherPairs : public ::testing::TestWithParam<OtherPairsCase> {};

TEST_P(LeavingKeepsTheStepsOtherPairs, StaysAndEntersLaterInOrderStillArrive) {
    // The box rests on the ground inside a zone (two pairs since the first step); a sensor is moved
    // onto it, a fresh pair. The box leaves in its stay with the ground, the step's first pair.
    const OtherPairsCase& c = GetParam();
    const auto zone = [](const std::string& name, float x) {
        return R"({"name":")" + name + R"(","position":[)" + std::to_string(x) +
               R"(,0.5],"components":[{"type":"BoxCollider","isTrigger":true,"size":[3,3]},
                  {"type":"ContactRecorder","label":")" +
               name + R"("}]})";
    };
    Harness game(SceneOf({Ground(R"({"type":"ContactRecorder","label":"ground"})"), BoxBody("Box", 0, 0.5f),
                          zone("Zone", 0), zone("Sensor", 10)}),
                 Bare());
    game.PhysicsTicks(1);
    OnFirst(game, game.Object("Box"), "collision-stay", c.leave);
    game.Object("Sensor").transform.SetPosition(Vec3(0, 0.5f, 0));
    Lines expected{"ground:collision-stay:Box"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(StepContacts(game), expected);
    EXPECT_TRUE(StepContacts(game).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, LeavingKeepsTheStepsOtherPairs,
    ::testing::Values(
        OtherPairsCase{"DestroysItself",
                       DestroyIt,
                       {"Box:collision-stay:Ground", "Box:trigger-stay:Zone", "Zone:trigger-stay:Box",
                        "Box:trigger-enter:Sensor", "Sensor:trigger-enter:Box", "ground:collision-exit:Box",
                        "Box:collision-exit:Ground", "Box:trigger-exit:Zone", "Zone:trigger-exit:Box",
                        "Box:trigger-exit:Sensor", "Sensor:trigger-exit:Box"}},
        OtherPairsCase{"DeactivatesItself",
                       DeactivateIt,
                       {"Box:collision-stay:Ground", "Zone:trigger-stay:Box", "Sensor:trigger-enter:Box",
                        "ground:collision-exit:Box", "Zone:trigger-exit:Box", "Sensor:trigger-exit:Box"}},
        OtherPairsCase{"DisablesItsCollider",
                       DisableItsCollider,
                       {"Box:collision-stay:Ground", "Box:trigger-stay:Zone", "Zone:trigger-stay:Box",
                        "Box:trigger-enter:Sensor", "Sensor:trigger-enter:Box", "ground:collision-exit:Box",
                        "Box:collision-exit:Ground", "Box:trigger-exit:Zone", "Zone:trigger-exit:Box",
                        "Box:trigger-exit:Sensor", "Sensor:trigger-exit:Box"}}),
    NameOfCase{});

TEST(Contacts, ASideInactiveWhenItsEnterWentOutHearsNoExit) {
    // The switch turns the lamp off on touching it and back on on touching the other box, all in the
    // first step: the lamp never heard that first touch, so it gets no exit for it; back on, it
    // touches the switch anew in the next step.
    Harness game(
        SceneOf({R"({"name":"Switch","components":[{"type":"BoxCollider","isTrigger":true,"size":[6,2]},
                                {"type":"ContactRecorder","label":"switch"}]})",
                 BoxBody("Lamp", -1, 0, R"("gravityScale":0)"),
                 BoxBody("Other", 1, 0, R"("gravityScale":0)")}),
        Bare());
    game.Find<ContactRecorder>("Switch").react = [&](const std::string& event, Collider& other) {
        if (event == "trigger-enter" && other.Object().name != "Switch") {
            game.Object("/Lamp").SetActive(other.Object().name == "Other");
        }
    };
    EXPECT_EQ(StepContacts(game), (Lines{"switch:trigger-enter:Lamp", "switch:trigger-enter:Other",
                                         "Other:trigger-enter:Switch", "switch:trigger-exit:Lamp"}));
    game.Find<ContactRecorder>("Switch").react = nullptr;
    EXPECT_EQ(StepContacts(game), (Lines{"switch:trigger-stay:Other", "Other:trigger-stay:Switch",
                                         "switch:trigger-enter:Lamp", "Lamp:trigger-enter:Switch"}));
}

} // namespace
