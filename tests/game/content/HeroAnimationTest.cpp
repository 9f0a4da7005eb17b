// The hero's animation controller (assets/animations/ellor.json) on its rig, driven the way the
// movement code drives it: "Idle" on every grounded tick, "Jump" on every airborne tick and on each
// jump press, "Walk" as the horizontal input. A latched trigger must never bounce the hero back into a
// state or play the jump sound twice; death holds until a revival.
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "support/Harness.hpp"
#include "support/HeroKit.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

// Scripts of stretches become animator inputs frame by frame, and the state name read after each
// frame is the output. HeroDriver plays a Stretch into its own harness, and Entered collapses the
// recorded names so that a scenario lists only the order of states. The probe raises the
// JumpSounds count kept in the run context, and the driver reads it back from there. The scenarios
// and two of the clip tests share this driver, while the mover test presses keys instead and the
// last test only reads the controller's JSON.
struct JumpSounds {
    int count = 0;
};

// Stands in for SFXProverka: the Air clip's first frame calls JumpHandler on the hero's root.
class JumpSoundProbe : public Component {
public:
    void JumpHandler() { ++Context().Static<JumpSounds>().count; }
};

// Runs during static initialisation, before any test body, so the type name is known when kHero is
// loaded. Nothing reads the variable itself.
[[maybe_unused]] const bool probeRegistered =
    RegisterType<JumpSoundProbe>("JumpSoundProbe", [](TypeBuilder<JumpSoundProbe>& type) {
        type.Operation("JumpHandler", &JumpSoundProbe::JumpHandler);
    });

// Animator and probe sit together on the root, with the rig as a child. The root has no mover, so
// the triggers come from HeroDriver.
constexpr const char* kHero = R"({"format":1,"objects":[{"name":"Ellor","components":[
    {"type":"Animator","controller":"ellor"},{"type":"JumpSoundProbe"}],
    "children":[{"template":"hero/EllorRig"}]}]})";

enum class Ground { Grounded, Airborne };

// One stretch of play: `frames` frames with the hero grounded or airborne, walking or not; the
// one-off events happen on the stretch's first frame.
struct Stretch {
    // Must be at least 1 for a stretch with a one-off event: with 0 the loop in Play never runs
    // and the event is lost.
    int frames;
    Ground ground;
    // Counts only on the ground; Play clears "Walk" for an airborne stretch whatever this says.
    bool walk = false;
    bool jumpPress = false;
    bool shoot = false;
    bool death = false;
    bool ress = false;
};

Stretch Stand(int frames) {
    return {frames, Ground::Grounded};
}
Stretch Walk(int frames) {
    return {frames, Ground::Grounded, true};
}
Stretch Fly(int frames) {
    return {frames, Ground::Airborne};
}
// The hero still counts as grounded on the press frame, so Play sets "Idle" and then "Jump" before
// the same step, and the graph has to choose the jump.
Stretch JumpFromGround(bool walking = false) {
    return {1, Ground::Grounded, walking, true};
}
// Works on a copy and marks only the first frame: Shoot(Fly(40)) is one shot followed by 39 plain
// airborne frames.
Stretch Shoot(Stretch s) {
    s.shoot = true;
    return s;
}
Stretch Die(Stretch s) {
    s.death = true;
    return s;
}
Stretch Revive(Stretch s) {
    s.ress = true;
    return s;
}

class HeroDriver {
public:
    HeroDriver() : game(kHero), animator(game.Find<Animator>("Ellor")) {}

    // Plays the stretch and returns the states seen at the end of each of its frames.
    std::vector<std::string> Play(const Stretch& s) {
        std::vector<std::string> seen;
        for (int i = 0; i < s.frames; ++i) {
            if (s.ground == Ground::Grounded) {
                animator.SetBool("Walk", s.walk);
                animator.SetTrigger("Idle");
            } else {
                animator.SetBool("Walk", false);
                animator.SetTrigger("Jump");
            }
            // On the ground this adds "Jump" to the "Idle" already set. In the air it sets "Jump"
            // a second time in one frame, which is the double jump case.
            if (i == 0 && s.jumpPress) {
                animator.SetTrigger("Jump");
            }
            if (i == 0 && s.shoot) {
                animator.SetTrigger("Shoot");
            }
            if (i == 0 && s.death) {
                animator.SetTrigger("Death");
            }
            if (i == 0 && s.ress) {
                animator.SetTrigger("Ress");
            }
            // Inputs go in before the step and the state is read after it, so each recorded name
            // is the graph's answer to that same frame's triggers.
            game.Frame();
            seen.push_back(animator.CurrentStateName());
        }
        return seen;
    }

    // One animator lives through the whole script, so a trigger left latched by one stretch is
    // still there in the next.
    std::vector<std::string> PlayAll(const std::vector<Stretch>& script) {
        std::vector<std::string> all;
        for (const auto& s : script) {
            const auto seen = Play(s);
            all.insert(all.end(), seen.begin(), seen.end());
        }
        return all;
    }

    int JumpSoundCount() { return game.Context().Static<JumpSounds>().count; }

    // Declared before the animator because members are initialised in declaration order, and the
    // reference is looked up inside this harness.
    Harness game;
    Animator& animator;
};

// The states in the order they were entered (runs of the same state collapsed).
std::vector<std::string> Entered(const std::vector<std::string>& frames) {
    std::vector<std::string> out;
    for (const auto& state : frames) {
        // Only neighbours are merged, so Idle, Idle, Run, Idle gives Idle, Run, Idle and a bounce
        // back into a state stays visible. The empty check must come first, since back() needs an
        // element.
        if (out.empty() || out.back() != state) {
            out.push_back(state);
        }
    }
    return out;
}

struct Scenario {
    const char* name;
    std::vector<Stretch> script;
    std::vector<std::string> entered;
    int jumpSounds;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw contents.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class HeroAnimation : public ::testing::TestWithParam<Scenario> {};

TEST_P(HeroAnimation, TicksOfLatchedTriggersGoWhereThePlayerExpects) {
    const Scenario& scenario = GetParam();
    HeroDriver hero;
    const auto frames = hero.PlayAll(scenario.script);
    // The whole list must match, so one extra entry, such as a second "Air", fails the scenario.
    EXPECT_EQ(Entered(frames), scenario.entered);
    EXPECT_EQ(hero.JumpSoundCount(), scenario.jumpSounds);
    EXPECT_TRUE(hero.game.EngineLog().empty()) << ::testing::PrintToString(hero.game.EngineLog());
}

// Lengths decide which states are reached: 15 airborne frames end while still in "Air", so landing
// goes straight to "Run", but 40 frames pass through "Fall" first. Walking off a ledge expects one
// sound without a press, because the airborne ticks alone enter "Air". Lists start with "Idle"
// even when the script starts by walking. The names become test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scripts, HeroAnimation,
    ::testing::Values(
        Scenario{"StandingStaysIdle", {Stand(120)}, {"Idle"}, 0},
        Scenario{"WalkingRunsAndStoppingStands", {Walk(40), Stand(30)}, {"Idle", "Run", "Idle"}, 0},
        Scenario{"AJumpPlaysItsSoundOnceAndLands",
                 {Stand(10), JumpFromGround(), Fly(50), Stand(60)},
                 {"Idle", "Air", "Fall", "Idle"},
                 1},
        Scenario{
            "ADoubleJumpInTheAirDoesNotReplayTheJump",
            {Stand(5), JumpFromGround(), Fly(10), {1, Ground::Airborne, false, true}, Fly(20), Stand(30)},
            {"Idle", "Air", "Fall", "Idle"},
            1},
        Scenario{"LandingWhileWalkingRuns",
                 {Walk(10), JumpFromGround(true), Fly(15), Walk(40)},
                 {"Idle", "Run", "Air", "Run"},
                 1},
        Scenario{"WalkingOffALedgeFallsOnce",
                 {Walk(10), Fly(40), Walk(20)},
                 {"Idle", "Run", "Air", "Fall", "Run"},
                 1},
        Scenario{"AShotInTheAirReturnsToTheFallWithoutAJumpSound",
                 {Stand(5), JumpFromGround(), Fly(10), Shoot(Fly(40)), Stand(20)},
                 {"Idle", "Air", "ShootAir", "Fall", "Idle"},
                 1},
        Scenario{"LandingDuringAShotInTheAirStands",
                 {Stand(5), JumpFromGround(), Fly(10), Shoot(Fly(3)), Stand(40)},
                 {"Idle", "Air", "ShootAir", "Idle"},
                 1},
        Scenario{"AShotOnTheGroundReturnsToIdle", {Stand(5), Shoot(Stand(40))}, {"Idle", "Shoot", "Idle"}, 0},
        Scenario{"AShotWhileRunningKeepsRunning",
                 {Walk(10), Shoot(Walk(40))},
                 {"Idle", "Run", "ShootRun", "Run"},
                 0},
        Scenario{"AJumpCutsAGroundShotShort",
                 {Stand(5), Shoot(Stand(3)), JumpFromGround(), Fly(30), Stand(20)},
                 {"Idle", "Shoot", "Air", "Fall", "Idle"},
                 1},
        Scenario{"DeathHoldsWhateverTheMoversFire",
                 {Stand(5), Die(Walk(10)), Walk(60), Fly(30), JumpFromGround(true), Stand(60)},
                 {"Idle", "Death"},
                 0},
        Scenario{"ARevivalStandsUpThenIdles",
                 {Stand(5), Die(Stand(60)), Revive(Stand(90)), Stand(30)},
                 {"Idle", "Death", "Ress", "Idle"},
                 0},
        Scenario{"ARevivalAfterDyingInTheAirNeverPlaysAJump",
                 {Stand(5), JumpFromGround(), Fly(5), Die(Fly(30)), Stand(30), Revive(Stand(90)), Stand(30)},
                 {"Idle", "Air", "Death", "Ress", "Idle"},
                 1},
        Scenario{"DeathInterruptsAShot",
                 {Walk(5), Shoot(Walk(3)), Die(Walk(40))},
                 {"Idle", "Run", "ShootRun", "Death"},
                 0}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// The same graph under the real keyboard mover and jump-sound relay, on a floor: physics ticks at
// 50 Hz fire the triggers, not once per frame as above.
TEST(HeroAnimationWithTheMover, JumpsSoundOncePerTakeOffAndLandInIdle) {
    HeroParts parts;
    parts.y = 0.05f;
    // The real relay takes the probe's place here, so sounds are counted as plays of the audio
    // source at this path, the same one looked up below.
    parts.components = {{{"type", "SFXProverka"}, {"JumpSound", "Audio/Jump"}}};
    parts.children = {{{"template", "hero/EllorRig"}}};
    nlohmann::json hero = Hero(parts);
    // The controller is swapped inside the Animator that the hero's JSON already has, so no second
    // Animator is added.
    for (auto& component : hero["components"]) {
        if (component["type"] == "Animator") {
            component["controller"] = "ellor";
        }
    }
    Harness game(SceneWith({GroundBox("Floor", 0, 0, 40), PassPlatforms(30, 5, 2), hero}));
    Animator& animator = game.Find<Animator>("Ellor");
    AudioSource& jump = game.Find<AudioSource>("/Ellor/Audio/Jump");
    // Gives the hero, placed slightly above zero, time to settle before the first check.
    game.RunFor(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    game.input.Tap(Key::Space);
    // Short enough to catch the hero still rising in "Air"; the 1.5 s after it covers the fall and
    // the landing.
    game.RunFor(0.2f);
    EXPECT_EQ(animator.CurrentStateName(), "Air");
    game.RunFor(1.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(Plays(game, jump), 1);

    game.input.Tap(Key::Space);
    // The second press must come while the hero is off the ground, or it would be another take-off
    // and the total would be 3.
    game.RunFor(0.25f);
    game.input.Tap(Key::Space); // the air jump
    game.RunFor(2.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(Plays(game, jump), 2) << "one sound per take-off, none for the air jump";

    game.input.Press(Key::D);
    game.RunFor(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    game.input.Release(Key::D);
    game.RunFor(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(Plays(game, jump), 2);
    EXPECT_TRUE(FailedCallbacks(game).empty()) << ::testing::PrintToString(FailedCallbacks(game));
}

TEST(HeroAnimationClips, ShotsFiredDuringAShotDoNotRestartIt) {
    HeroDriver hero;
    // These frames are not recorded, so the shot starts from a settled "Idle" and the list below
    // begins with "Shoot".
    hero.Play(Stand(5));
    std::vector<std::string> frames;
    // Triggers fall on recorded frames 0, 4 and 8 of 32. Without a restart, "Shoot" covers frames
    // 0 to 14 and "Idle" the other 17; a restart at frame 8 would stretch the shot to 23 frames.
    for (const auto& s : {Shoot(Stand(4)), Shoot(Stand(4)), Shoot(Stand(4)), Stand(20)}) {
        const auto seen = hero.Play(s);
        frames.insert(frames.end(), seen.begin(), seen.end());
    }
    // The shot lasts its 0.25 s (15 frames) from the first trigger, whatever came during it.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "Shoot"), 15);
    EXPECT_EQ(Entered(frames), (std::vector<std::string>{"Shoot", "Idle"}));
}

TEST(HeroAnimationClips, IdleBreathesAndRunSwingsTheLegs) {
    HeroDriver hero;
    SceneObject& torso = hero.game.Object("/Ellor/Rig/Torso");
    SceneObject& leg = hero.game.Object("/Ellor/Rig/LegFront");
    // Both start outside the expected range, so the first sample replaces them.
    float lowest = 10;
    float highest = 0;
    for (int i = 0; i < 72; ++i) { // 1.2 s of standing
        hero.Play(Stand(1));
        lowest = std::min(lowest, torso.transform.LocalScale().y);
        highest = std::max(highest, torso.transform.LocalScale().y);
    }
    EXPECT_NEAR(lowest, 1.0f, 0.002f);
    EXPECT_GE(highest, 1.02f);
    EXPECT_LE(highest, 1.03f);

    float forward = -90;
    float back = 90;
    for (int i = 0; i < 30; ++i) { // one run cycle, 0.5 s
        hero.Play(Walk(1));
        // The leg's downward direction in world space gives its swing from the vertical, positive
        // towards +x: (0, -1) is 0 degrees and (0.5, -0.87) is about 30.
        const Vec3 down = leg.transform.Rotation() * Vec3(0, -1, 0);
        const float angle = std::atan2(down.x, -down.y) * 57.29578f;
        forward = std::max(forward, angle);
        back = std::min(back, angle);
    }
    // Both sides are needed: a leg that hangs still stays at 0 and fails both, and one that swings
    // only forward fails the second.
    EXPECT_GT(forward, 25.0f);
    EXPECT_LT(back, -25.0f);
}

TEST(HeroAnimationClips, KeyOnlyTheRigNeverTheRootCodeMirrors) {
    std::ifstream in(std::filesystem::path(ELLOR_ASSET_DIR) / "animations" / "ellor.json");
    // A missing or malformed file makes parse throw, so the test cannot pass by finding no clips.
    const auto controller = nlohmann::json::parse(in);
    for (const auto& clip : controller["clips"]) {
        for (const auto& track : clip["tracks"]) {
            // A track without a target reads as an empty string, which fails the check below and
            // is reported with its clip.
            const std::string target = track.value("target", "");
            // The slash matters: "Rig/Torso" passes as a child of the rig, while a sibling named
            // "Rigging" would not.
            EXPECT_TRUE(target == "Rig" || target.rfind("Rig/", 0) == 0)
                << clip["name"] << " keys \"" << target << "\"";
        }
    }
}

} // namespace
