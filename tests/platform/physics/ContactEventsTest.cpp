// Enter, stay and exit as worked out from touching pairs: sequences, leaving the simulation, type
// toggles, who receives, layers, and callbacks that change the world while contacts are dispatched.
#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;

// Recorded lines read receiver's label, event, then the other object's name. The lower-case label
// tells the ground as receiver from "Ground" as the other object.
const std::string kGroundRecorder = R"({"type":"ContactRecorder","label":"ground"})";

} // namespace

// The box's centre is at 0.5, so its underside lies on the ground's top from the start and enter
// comes with the first step. The ground's line comes before the box's.
TEST(Contacts, RestingPairEntersOnceThenStaysEveryStepOnBothSides) {
    Harness game(SceneOf({Ground(kGroundRecorder), BoxBody("Box", 0, 0.5f)}), Bare());
    EXPECT_EQ(StepContacts(game), (Lines{"ground:collision-enter:Box", "Box:collision-enter:Ground"}));
    // Sleeping is off: a pair at rest keeps reporting stay, step after step.
    for (int step = 0; step < 300; ++step) {
        // Box2D would by default put a still body to sleep after about half a second; 300 steps
        // are 6 s, well past that. ASSERT ends the test at the first wrong step instead of
        // repeating the failure.
        ASSERT_EQ(StepContacts(game), (Lines{"ground:collision-stay:Box", "Box:collision-stay:Ground"}))
            << "step " << step;
    }
}

// One trigger flag on either side is enough to make the whole pair a trigger contact, and both
// sides are told the same kind.
TEST(Contacts, KindOfContactFollowsTheTriggerFlagsIncludingTriggerPairs) {
    struct Case {
        const char* name;
        bool groundTrigger;
        bool boxTrigger;
        const char* kind;
    };
    const Case cases[] = {
        {"solid on solid", false, false, "collision"},
        {"trigger zone, solid body", true, false, "trigger"},
        {"solid ground, trigger body", false, true, "trigger"},
        {"trigger on trigger", true, true, "trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string groundCollider =
            std::string(R"({"type":"BoxCollider","size":[40,1],"isTrigger":)") +
            (c.groundTrigger ? "true" : "false") + "}";
        // The box reaches 0.25 into the ground and has no gravity. A trigger pair just stays
        // overlapped, while the solid pair is pushed apart by the solver and must still count as
        // touching in the steps that follow.
        Harness game(SceneOf({R"({"name":"Ground","position":[0,-0.5],"components":[)" + groundCollider +
                                  "," + kGroundRecorder + "]}",
                              BoxBody("Box", 0, 0.25f, R"("gravityScale":0)",
                                      std::string(R"("isTrigger":)") + (c.boxTrigger ? "true" : "false"))}),
                     Bare());
        const std::string kind = c.kind;
        EXPECT_EQ(StepContacts(game),
                  (Lines{"ground:" + kind + "-enter:Box", "Box:" + kind + "-enter:Ground"}));
        for (int step = 0; step < 5; ++step) {
            EXPECT_EQ(StepContacts(game),
                      (Lines{"ground:" + kind + "-stay:Box", "Box:" + kind + "-stay:Ground"}));
        }
        // Lifts the box clear between steps. The next step reports one exit to each side, and the
        // step after it reports nothing.
        game.Object("Box").transform.SetPosition(Vec3(0, 5, 0));
        EXPECT_EQ(StepContacts(game),
                  (Lines{"ground:" + kind + "-exit:Box", "Box:" + kind + "-exit:Ground"}));
        EXPECT_TRUE(StepContacts(game).empty());
    }
}

TEST(Contacts, FallingBodyEntersOnLandingOnly) {
    Harness game(SceneOf({Ground(kGroundRecorder), BoxBody("Box", 0, 3)}), Bare());
    int landedAt = -1;
    // Ends at the first step that reports anything, so the lines checked are the very first ones
    // of the fall; an enter sent too early would show up here.
    for (int step = 0; step < 100 && landedAt < 0; ++step) {
        const Lines lines = StepContacts(game);
        if (!lines.empty()) {
            landedAt = step;
            EXPECT_EQ(lines, (Lines{"ground:collision-enter:Box", "Box:collision-enter:Ground"}));
        }
    }
    // Also catches a box that never lands, since landedAt is then still -1. At 0.02 s a step, 0.7
    // s is about step 35, so 10 is a loose lower bound.
    ASSERT_GT(landedAt, 10) << "a fall from 2.5 above the ground takes about 0.7 s";
    EXPECT_NEAR(game.Object("Box").transform.Position().y, 0.5f, 0.05f);
    // The normal in a receiver's record points from the other collider towards its own, so for the
    // box on the ground it is +y.
    EXPECT_NEAR(game.Find<ContactRecorder>("Box").lastCollision.normal.y, 1.0f, 1e-5f)
        << "pushed up by the ground";
}

TEST(Contacts, LeavingTheSimulationSendsExitsAtOnceToActiveSides) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> leave;
        // What is recorded at the call itself. A deactivated object no longer hears its own exit,
        // so there the ground's line stands alone; a disabled collider or body leaves the object
        // active, and both sides hear it.
        Lines exits;
        std::function<void(Harness&)> comeBack; // empty: the box does not return
    };
    const Case cases[] = {
        {"collider disabled",
         [](Harness& g) { g.Find<BoxCollider>("Box").SetEnabled(false); },
         {"ground:collision-exit:Box", "Box:collision-exit:Ground"},
         [](Harness& g) { g.Find<BoxCollider>("Box").SetEnabled(true); }},
        {"body disabled",
         [](Harness& g) { g.Find<RigidBody>("Box").SetEnabled(false); },
         {"ground:collision-exit:Box", "Box:collision-exit:Ground"},
         [](Harness& g) { g.Find<RigidBody>("Box").SetEnabled(true); }},
        {"object deactivated",
         [](Harness& g) { g.Object("Box").SetActive(false); },
         {"ground:collision-exit:Box"},
         [](Harness& g) { g.Object("/Box").SetActive(true); }},
        {"object destroyed (active until the end of the frame)",
         [](Harness& g) { g.GetScene().Destroy(g.Object("Box")); },
         {"ground:collision-exit:Box", "Box:collision-exit:Ground"},
         {}},
        {"ground collider disabled",
         [](Harness& g) { g.Find<BoxCollider>("Ground").SetEnabled(false); },
         {"ground:collision-exit:Box", "Box:collision-exit:Ground"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without gravity the box stays where it was while it is out of contact, so it touches the
        // ground again as soon as it comes back. With gravity it would sink during the three steps
        // below.
        Harness game(SceneOf({Ground(kGroundRecorder), BoxBody("Box", 0, 0.5f, R"("gravityScale":0)")}),
                     Bare());
        game.PhysicsTicks(3);
        // Drops the enter and stay lines of the first steps, so that what is read next comes from
        // leaving alone.
        ClearContacts(game);
        c.leave(game);
        EXPECT_EQ(Contacts(game), c.exits) << "at the call, before any step";
        for (int step = 0; step < 3; ++step) {
            // The exits went out at the call, so the steps that follow must not send them a second
            // time.
            EXPECT_TRUE(StepContacts(game).empty());
        }
        // An empty function tests false, which skips the return. A pair that does return starts
        // over with enter rather than going on with stay.
        if (c.comeBack) {
            c.comeBack(game);
            EXPECT_EQ(StepContacts(game),
                      (Lines{"ground:collision-enter:Box", "Box:collision-enter:Ground"}));
        }
    }
}

// Box2D deletes a body's contacts when its type changes and makes them again later. The events
// follow the touching pair and not those contacts, so a switch must not show up as exit and enter.
TEST(Contacts, KinematicTogglesMakeNoExitOrEnter) {
    // Quicksand: the platform under a standing body switches between kinematic and dynamic, from
    // code between steps or from inside its own contact callback.
    for (const bool fromCallback : {false, true}) {
        SCOPED_TRACE(fromCallback ? "inside the stay callback" : "between steps");
        // With no gravity of its own, the sand doesn't fall away from under the box during the
        // steps in which it is dynamic.
        Harness game(SceneOf({R"({"name":"Sand","position":[0,-0.5],"components":[
                                {"type":"RigidBody","bodyType":"Kinematic","gravityScale":0,"mass":50},
                                {"type":"BoxCollider","size":[6,1]},{"type":"ContactRecorder","label":"sand"}]})",
                              BoxBody("Box", 0, 0.5f)}),
                     Bare());
        EXPECT_EQ(StepContacts(game), (Lines{"sand:collision-enter:Box", "Box:collision-enter:Sand"}));
        auto& sand = game.Find<RigidBody>("Sand");
        if (fromCallback) {
            // Set after the first step, so enter has already been delivered and the type is
            // switched from stay callbacks alone, once per step.
            game.Find<ContactRecorder>("Sand").react = [&](const std::string& event, Collider&) {
                if (event == "collision-stay") {
                    sand.SetKinematic(!sand.IsKinematic());
                }
            };
        }
        for (int step = 0; step < 20; ++step) {
            if (!fromCallback) {
                // Flips on each round, so over 20 steps the sand changes type in both directions
                // many times.
                sand.SetKinematic(!sand.IsKinematic());
            }
            ASSERT_EQ(StepContacts(game), (Lines{"sand:collision-stay:Box", "Box:collision-stay:Sand"}))
                << "step " << step;
        }
    }
}

TEST(Contacts, ReachTheColliderObjectAndTheBodyObjectButNotAncestorsBetween) {
    // Hitbox is at x = 3 - 2 = 1 and spans 0.5 to 1.5, which overlaps the wall's right half, from
    // 0 to 1. Its nearest body is two levels up, on Hero.
    Harness game(
        SceneOf({R"({"name":"Wall","components":[{"type":"BoxCollider","size":[2,2]},
                                {"type":"ContactRecorder","label":"wall"}]})",
                 R"({"name":"Hero","position":[3,0],"components":[{"type":"RigidBody","gravityScale":0},
                                {"type":"ContactRecorder","label":"hero-off","enabled":false},
                                {"type":"ContactRecorder","label":"hero"}],
                              "children":[{"name":"Mid","components":[{"type":"ContactRecorder","label":"mid"}],
                                "children":[{"name":"Hitbox","position":[-2,0],"components":[
                                  {"type":"BoxCollider","isTrigger":true},
                                  {"type":"ContactRecorder","label":"hitbox"}]}]}]})"}),
        Bare());
    // The collider's own object hears first, then the body's object, whose two recorders answer in
    // component order. Mid lies between them in the hierarchy and gets no line.
    EXPECT_EQ(StepContacts(game), (Lines{"wall:trigger-enter:Hitbox", "hitbox:trigger-enter:Wall",
                                         "hero-off:trigger-enter:Wall", "hero:trigger-enter:Wall"}))
        << "disabled components receive too; the object in between does not";
}

TEST(Contacts, CollisionRecordNamesTheOtherBodyAndObjects) {
    // Hero's box spans x from -0.5 to 0.5 and the crate's from 0.5 to 1.5, so they touch side by
    // side from the start. Hero's collider sits on the child Feet while the body is on Hero, which
    // makes the two lookups below differ.
    Harness game(
        SceneOf({Ground(),
                 R"({"name":"Hero","position":[0,0.5],"components":[{"type":"RigidBody"},
                                {"type":"ContactRecorder","label":"hero"}],
                              "children":[{"name":"Feet","components":[{"type":"BoxCollider"}]}]})",
                 R"({"name":"Crate","position":[1.0,0.5],"components":[{"type":"RigidBody","gravityScale":0},
                                {"type":"BoxCollider"},{"type":"ContactRecorder","label":"crate"}]})"}),
        Bare());
    game.PhysicsTicks(1);
    const Collision& fromCrate = game.Find<ContactRecorder>("Crate").collisions["collision-enter:Feet"];
    // Indexing with a key that was not recorded would create an empty record, so a null collider
    // here means the event never came.
    ASSERT_NE(fromCrate.collider, nullptr);
    EXPECT_EQ(fromCrate.OtherColliderObject().name, "Feet");
    EXPECT_EQ(fromCrate.OtherObject().name, "Hero") << "the other body's object";
    EXPECT_EQ(fromCrate.rigidBody, &game.Find<RigidBody>("Hero"));
    EXPECT_EQ(fromCrate.ownCollider, &game.Find<BoxCollider>("Crate"));
    // The crate is to the right of Feet, so from Feet towards the crate is +x.
    EXPECT_NEAR(fromCrate.normal.x, 1.0f, 1e-5f) << "from the other collider towards this one";
    EXPECT_GT(fromCrate.pointCount, 0);

    // By the second step the pair with the ground has gone from enter to stay, hence the key
    // looked up next.
    game.PhysicsTicks(1);
    auto& seen = game.Find<ContactRecorder>("Hero").collisions;
    // Looks without inserting: the indexing below would add an empty record if the event were
    // missing.
    ASSERT_TRUE(seen.count("collision-stay:Ground"));
    const Collision& fromGround = seen["collision-stay:Ground"];
    EXPECT_EQ(fromGround.rigidBody, nullptr) << "static ground has no body";
    // With no body on the other side, the other object is the collider's own object.
    EXPECT_EQ(fromGround.OtherObject().name, "Ground");
}

TEST(Contacts, LayerMatrixDecidesWhichPairsExist) {
    Harness game(Bare());
    // Set before the scene is loaded, so the pair is filtered out from the first step and not
    // ended later.
    game.Context().settings.SetLayersCollide(8, 9, false);
    game.LoadSceneJson(
        SceneOf({R"({"name":"Ground","layer":9,"position":[0,-0.5],"components":[
                                    {"type":"BoxCollider","size":[40,1]},{"type":"ContactRecorder","label":"ground"}]})",
                 R"({"name":"Ghost","layer":8,"position":[0,1],"components":[{"type":"RigidBody"},
                                    {"type":"BoxCollider"},{"type":"ContactRecorder","label":"ghost"}]})",
                 R"({"name":"Box","layer":0,"position":[5,1],"components":[{"type":"RigidBody"},
                                    {"type":"BoxCollider"},{"type":"ContactRecorder","label":"box"}]})"}));
    game.PhysicsTicks(100);
    EXPECT_TRUE(Contacts(game, {"Ghost"}).empty());
    // In 2 s of free fall from y = 1 the ghost drops nearly 20 units, far below the limit of -5.
    EXPECT_LT(game.Object("Ghost").transform.Position().y, -5.0f) << "fell through the ground";
    EXPECT_FALSE(Contacts(game, {"box:collision-stay:Ground"}).empty()) << "layers 0 and 9 still collide";
}

TEST(Contacts, LayerChangeAtRunTimeRefiltersPairs) {
    Harness game(Bare());
    game.Context().settings.SetLayersCollide(8, 0, false);
    game.LoadSceneJson(SceneOf({Ground(kGroundRecorder), BoxBody("Box", 0, 0.5f)}));
    game.PhysicsTicks(5);
    SceneObject& box = game.Object("Box");
    // A plain write to the field; the step that follows notices it, ends the touching pair and
    // sends the exits.
    box.layer = 8;
    EXPECT_EQ(StepContacts(game), (Lines{"ground:collision-exit:Box", "Box:collision-exit:Ground"}));
    game.PhysicsTicks(3);
    EXPECT_LT(box.transform.Position().y, 0.5f) << "sinking through";
    // After four steps without contact the box has sunk only about 0.04, so it still overlaps the
    // ground and enters again with the next step.
    box.layer = 0;
    EXPECT_EQ(StepContacts(game), (Lines{"ground:collision-enter:Box", "Box:collision-enter:Ground"}));
}

TEST(Contacts, PairsNeedADynamicBody) {
    // A dynamic box at this height enters with the first step, so the silence comes from the body
    // type. Being a trigger makes no exception.
    Harness game(SceneOf({Ground(kGroundRecorder),
                          BoxBody("Lift", 0, 0.5f, R"("bodyType":"Kinematic")", R"("isTrigger":true)")}),
                 Bare());
    game.PhysicsTicks(3);
    EXPECT_TRUE(Contacts(game).empty()) << "kinematic against static makes no pair (Box2D's rule)";
}

TEST(Contacts, PairOfAColliderDestroyedByAnEarlierCallbackStillArrivesThenEnds) {
    Harness game(SceneOf({Ground(kGroundRecorder), BoxBody("BoxA", -3, 0.5f), BoxBody("BoxB", 3, 0.5f)}),
                 Bare());
    auto& ground = game.Find<ContactRecorder>("Ground");
    // Runs while the step's contacts are still being sent: BoxA's enter destroys BoxB before
    // BoxB's own enter has gone out.
    ground.react = [&](const std::string& event, Collider& other) {
        if (event == "collision-enter" && other.Object().name == "BoxA") {
            game.GetScene().Destroy(game.Object("BoxB"));
        }
    };
    // Destroyed objects stay active until the end of the frame, so BoxB can still receive. Its
    // enter comes before its exit, which keeps the two matched for both sides.
    EXPECT_EQ(StepContacts(game), (Lines{"ground:collision-enter:BoxA", "BoxA:collision-enter:Ground",
                                         "ground:collision-enter:BoxB", "BoxB:collision-enter:Ground",
                                         "ground:collision-exit:BoxB", "BoxB:collision-exit:Ground"}))
        << "BoxB touched the ground this step: both sides hear it, then its exits";
    ground.react = nullptr;
    // BoxB has had its exits and is not mentioned again, while BoxA goes on undisturbed.
    EXPECT_EQ(StepContacts(game), (Lines{"ground:collision-stay:BoxA", "BoxA:collision-stay:Ground"}));
}

TEST(Contacts, CallbacksMayChangeTheWorldWhileContactsAreSent) {
    struct Case {
        const char* name;
        std::function<void(Harness&, ContactRecorder& box)> act; // from the box's first stay
        // Exits caused by the callback are sent during the same step. A write to isTrigger is
        // different: it is taken up by the next step, which ends the pair as a collision and
        // begins it again as a trigger.
        Lines sameStep;                                          // lines of that step after the box's stay
        Lines nextStep;
    };
    const Case cases[] = {
        {"destroys itself",
         [](Harness& g, ContactRecorder& box) { g.GetScene().Destroy(box.Object()); },
         {"ground:collision-exit:Box", "Box:collision-exit:Ground"},
         {}},
        {"deactivates itself",
         [](Harness&, ContactRecorder& box) { box.Object().SetActive(false); },
         {"ground:collision-exit:Box"},
         {}},
        {"disables the ground collider",
         [](Harness& g, ContactRecorder&) { g.Find<BoxCollider>("Ground").SetEnabled(false); },
         {"ground:collision-exit:Box", "Box:collision-exit:Ground"},
         {}},
        {"re-parents itself under the ground",
         [](Harness& g, ContactRecorder& box) { box.Object().SetParent(&g.Object("Ground")); },
         {},
         {"ground:collision-stay:Box", "Box:collision-stay:Ground"}},
        {"becomes a trigger",
         [](Harness&, ContactRecorder& box) { box.GetComponent<BoxCollider>()->isTrigger = true; },
         {},
         {"ground:collision-exit:Box", "Box:collision-exit:Ground", "ground:trigger-enter:Box",
          "Box:trigger-enter:Ground"}},
        {"instances a body beside itself",
         [](Harness& g, ContactRecorder& box) {
             SceneObject& made = g.GetScene().CreateObject("Made");
             // Two units to the side leaves a gap of 1 between the boxes, so Made touches the
             // ground but not Box. It has no recorder, so its enter appears in the next step as
             // the ground's line alone.
             made.transform.SetPosition(box.Object().transform.Position() + Vec3(2, 0, 0));
             made.AddComponent<RigidBody>();
             made.AddComponent<BoxCollider>();
         },
         {},
         {"ground:collision-stay:Box", "Box:collision-stay:Ground", "ground:collision-enter:Made"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game(SceneOf({Ground(kGroundRecorder), BoxBody("Box", 0, 0.5f)}), Bare());
        // Gets enter out of the way, so the step measured below begins with stay.
        game.PhysicsTicks(1);
        auto& box = game.Find<ContactRecorder>("Box");
        bool acted = false;
        box.react = [&](const std::string& event, Collider&) {
            // Stay comes again in later steps; the flag makes the change happen once, so the
            // second step shows only its aftermath.
            if (event == "collision-stay" && !acted) {
                acted = true;
                c.act(game, box);
            }
        };
        // Both stay lines are expected in each case, since the box acts from inside its own, after
        // the ground has had its line.
        Lines expected{"ground:collision-stay:Box", "Box:collision-stay:Ground"};
        expected.insert(expected.end(), c.sameStep.begin(), c.sameStep.end());
        EXPECT_EQ(StepContacts(game), expected);
        EXPECT_EQ(StepContacts(game), c.nextStep);
    }
}

TEST(Contacts, StaticColliderMovedByCodeMeetsAStillBodyAndKeepsReportingStay) {
    // A crusher with no body, moved by code onto a hero standing still: enter, then stay every step.
    Harness game(
        SceneOf({Ground(), BoxBody("Hero", 0, 0.5f),
                 R"({"name":"Crusher","position":[0,3],"components":[{"type":"BoxCollider","size":[2,1],
                                "isTrigger":true},{"type":"ContactRecorder","label":"crusher"}]})"}),
        Bare());
    game.PhysicsTicks(5);
    SceneObject& crusher = game.Object("Crusher");
    int entered = -1;
    for (int step = 0; step < 40; ++step) {
        // From y = 3 the crusher comes down by 0.1 a step and stops near 1.2. Its underside is 0.5
        // below its centre and the hero's top is at 1, so they meet at about 1.5 and go on
        // overlapping after it stops.
        if (crusher.transform.Position().y > 1.2f) {
            crusher.transform.SetPosition(crusher.transform.Position() - Vec3(0, 0.1f, 0));
        }
        const Lines lines = StepContacts(game);
        // Takes the crusher's lines alone, because the hero also reports its contact with the
        // ground.
        const Lines mine = Contacts(game, {"crusher:"});
        if (entered < 0 && !mine.empty()) {
            entered = step;
            EXPECT_EQ(mine, (Lines{"crusher:trigger-enter:Hero"}));
        } else if (entered >= 0) {
            // Covers the steps after the crusher has stopped too: neither side moves then, and
            // stay must still arrive.
            EXPECT_EQ(mine, (Lines{"crusher:trigger-stay:Hero"})) << "step " << step;
        }
    }
    // If the crusher never entered, entered is still -1 and the loop has checked nothing, so this
    // line is what fails then.
    EXPECT_GE(entered, 0);
}

TEST(Contacts, ColliderMadeOfSeveralPiecesIsOnePair) {
    // A capsule is three Box2D fixtures, lying across the seam of two boxes of one level collider:
    // several Box2D contacts, one pair.
    Harness game(SceneOf({R"({"name":"Level","components":[{"type":"StaticGeometry",
                                "boxes":[{"center":[-2,-0.5],"size":[4,1]},{"center":[2,-0.5],"size":[4,1]}]},
                                {"type":"ContactRecorder","label":"level"}]})",
                          R"({"name":"Pill","position":[0,0.25],"components":[{"type":"RigidBody"},
                                {"type":"CapsuleCollider","size":[2,0.5],"direction":"Horizontal"},
                                {"type":"ContactRecorder","label":"pill"}]})"}),
                 Bare());
    EXPECT_EQ(StepContacts(game), (Lines{"level:collision-enter:Pill", "pill:collision-enter:Level"}));
    for (int step = 0; step < 50; ++step) {
        // The single contacts may come and go as the capsule settles, but the pair lasts while any
        // of them touches, so neither side gets a second line or an early exit.
        ASSERT_EQ(StepContacts(game), (Lines{"level:collision-stay:Pill", "pill:collision-stay:Level"}));
    }
}

TEST(Contacts, SceneTeardownSendsNoExits) {
    Harness game(SceneOf({Ground(kGroundRecorder), BoxBody("Box", 0, 0.5f)}), Bare());
    game.PhysicsTicks(3);
    ClearContacts(game);
    // Loading replaces the scene while the pair is still touching. Both sides go with the old
    // scene, so no exit is sent, unlike when one object is destroyed in a running scene.
    game.LoadSceneJson(SceneOf({Ground()}), "Next");
    EXPECT_TRUE(Contacts(game).empty());
}
