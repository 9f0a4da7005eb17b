/*
 * Checks which objects and components the scene's lookups by path, name, tag and type return, and
 * when inactive ones count. Each test loads kScene into a Harness of its own, so switching an
 * object off in one test can't change another's result. The expected values depend on the order
 * and active flags in that scene text.
 */
#include "Probe.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// B2 is active itself but sits in the inactive Group, and Ellor and Ella share a tag; the tests
// lean on both.
constexpr const char* kScene = R"({"format":1,"objects":[
    {"name":"Ellor","tag":"Player","components":[{"type":"Probe","label":"hero"}],
     "children":[{"name":"GroundSensor","active":false,"components":[{"type":"Probe","label":"sensor"}]}]},
    {"name":"AllCanvas","children":[{"name":"MobileCanvas","active":false,
        "children":[{"name":"PoisonPanel","active":false}]}]},
    {"name":"Ella","tag":"Player"},
    {"name":"Buttons","children":[
        {"name":"B1","components":[{"type":"Probe","label":"1"}]},
        {"name":"Group","active":false,"children":[{"name":"B2","components":[{"type":"Probe","label":"2"}]}]},
        {"name":"B3","components":[{"type":"Probe","label":"3"}]}]}]})";
} // namespace

TEST(Lookup, PathsReachInactiveObjectsAtEveryLevel) {
    Harness game(kScene, HarnessOptions::Bare());
    auto panel = game.GetScene().FindPath("/AllCanvas/MobileCanvas/PoisonPanel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    EXPECT_FALSE(game.GetScene().FindPath("/AllCanvas/Nothing"));
    EXPECT_TRUE(game.Object("Ellor").FindChild("GroundSensor")) << "direct children include inactive ones";
}

TEST(Lookup, NameAndTagFindTheFirstActiveObjectInSceneOrder) {
    Harness game(kScene, HarnessOptions::Bare());
    auto& scene = game.GetScene();
    EXPECT_EQ(scene.FindWithTag("Player")->name, "Ellor");
    EXPECT_FALSE(scene.Find("PoisonPanel")) << "by name finds active objects only";
    // With Ellor off, Ella is the one active Player left, so the first match moves on and the list
    // shrinks to one.
    game.Object("Ellor").SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Player")->name, "Ella");
    EXPECT_EQ(scene.FindAllWithTag("Player").size(), 1u);
}

TEST(Lookup, DescendantsIncludingInactiveComeInPreOrder) {
    Harness game(kScene, HarnessOptions::Bare());
    // Passing true takes in B2, which lies between B1 and B3; the call without it below finds two.
    auto all = game.Object("Buttons").GetComponentsInChildren<Probe>(true);
    std::vector<std::string> labels;
    for (auto& p : all) {
        labels.push_back(p->label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(game.Object("Buttons").GetComponentsInChildren<Probe>().size(), 2u);
}

TEST(Lookup, SelfAncestorsAndFirstInScene) {
    Harness game(kScene, HarnessOptions::Bare());
    SceneObject& sensor = *game.Object("Ellor").FindChild("GroundSensor");
    // The search starts at the object itself, so the sensor's own Probe wins over the hero's above
    // it.
    EXPECT_EQ(sensor.GetComponentInParent<Probe>()->label, "sensor");
    EXPECT_EQ(game.GetScene().FindFirst<Probe>()->label, "hero");
    EXPECT_FALSE(game.Object("Ella").GetComponent<Probe>());
    EXPECT_EQ(game.Object("Ellor").GetComponentInChildren<Probe>(true)->label, "hero");
}

TEST(Lookup, DeactivatingAParentTakesTheSubtreeAlong) {
    Harness game(kScene, HarnessOptions::Bare());
    game.Frame();
    SceneObject& buttons = game.Object("Buttons");
    buttons.SetActive(false);
    // B2 logs nothing here, since its inactive Group kept it from being enabled in the first
    // place.
    EXPECT_EQ(ProbeLines(game.Context(), "disabled"), (std::vector<std::string>{"1:disabled", "3:disabled"}));
    EXPECT_TRUE(game.Object("B1").ActiveSelf()) << "children keep their own flag";
    EXPECT_FALSE(game.Object("B1").ActiveInHierarchy());
}
