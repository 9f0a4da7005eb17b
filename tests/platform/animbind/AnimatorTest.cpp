// The Animator component: parameters from game code, the inactive-object policy, time and speed.
#include "platform/animator/Animator.hpp"

#include "AnimFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// The hero's locomotion graph: Air on "Jump" from Idle or Run, back to Idle on "Idle". The Air clip
// calls Ping at its first frame, so a restarted Air state shows as a second call.
constexpr std::string_view kHero = R"({"format":1,
  "clips":[{"name":"Idle","length":1,"loop":true,
            "tracks":[{"target":"Body","property":"position.y","keys":[{"t":0,"v":0}]}]},
           {"name":"Run","length":0.5,"loop":true},
           {"name":"Air","length":0.4,
            "tracks":[{"target":"Body","property":"position.y","keys":[{"t":0,"v":1},{"t":0.4,"v":2}]}],
            "events":[{"t":0,"name":"Ping"}]}],
  "parameters":[{"name":"Walk","type":"bool"},{"name":"Jump","type":"trigger"},{"name":"Idle","type":"trigger"},
                {"name":"Speed","type":"float","default":1.5},{"name":"Combo","type":"int","default":2}],
  "states":[{"name":"Idle","clip":"Idle"},{"name":"Run","clip":"Run"},{"name":"Air","clip":"Air"}],
  "transitions":[{"from":"Idle","to":"Run","conditions":[{"param":"Walk","op":"if"}]},
                 {"from":"Run","to":"Idle","conditions":[{"param":"Walk","op":"ifnot"}]},
                 {"from":"Idle","to":"Air","conditions":[{"param":"Jump","op":"if"}]},
                 {"from":"Run","to":"Air","conditions":[{"param":"Jump","op":"if"}]},
                 {"from":"Air","to":"Idle","conditions":[{"param":"Idle","op":"if"}]}]})";

// The Gauge sits on the same object as the Animator because the Air clip's Ping event is delivered
// there. Body is the child whose position.y the clips key.
constexpr std::string_view kHeroScene = R"({"format":1,"objects":[{"name":"Hero","components":[
    {"type":"Animator","controller":"hero"},{"type":"JumpDriver"},{"type":"Gauge","label":"sfx"}],
    "children":[{"name":"Body"}]}]})";

class AnimatorComponent : public AnimFixture {
protected:
    void SetUp() override {
        // The base creates the test's folder, so it has to run before the controller is written
        // into it.
        AnimFixture::SetUp();
        WriteController("hero", kHero);
    }
};

} // namespace

// Drives the graph the way a game would, with a trigger repeated on every physics tick. Two things
// could go wrong: a repeated Jump restarting Air, or one left set that fires after landing. The
// Ping count catches the first and the long wait in Idle the second.
TEST_F(AnimatorComponent, JumpFiredEveryAirborneTickNeitherRestartsAirNorBouncesBackAfterLanding) {
    auto game = Start(kHeroScene);
    auto& animator = game->Find<Animator>("Hero");
    auto& driver = game->Find<JumpDriver>("Hero");
    game->Frames(5);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    driver.airborne = true;
    game->Frames(30); // about 25 physics ticks, each firing "Jump"
    EXPECT_EQ(animator.CurrentStateName(), "Air");
    EXPECT_EQ(Calls(*game, "Ping").size(), 1u) << "Air was entered once, never restarted";
    EXPECT_FALSE(animator.IsTriggerSet("Jump")) << "the airborne ticks' triggers are used up";

    driver.airborne = false;
    game->Frames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // A Jump still set would take the Idle to Air transition during these frames and log a second
    // Ping.
    game->Frames(60);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "no latched Jump pulls the hero back up";
    EXPECT_EQ(Calls(*game, "Ping").size(), 1u);

    driver.airborne = true;
    game->Frames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Air") << "a new jump still works";
}

TEST_F(AnimatorComponent, ParametersReadBackAndUnknownNamesAreIgnoredWithOneWarning) {
    auto game = Start(kHeroScene);
    auto& animator = game->Find<Animator>("Hero");
    // Nothing has been written yet, so these are the defaults from the controller's parameter
    // list.
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInt("Combo"), 2);
    animator.SetBool("Walk", true);
    animator.SetFloat("Speed", 0.25f);
    animator.SetInt("Combo", 7);
    animator.SetTrigger("Jump");
    EXPECT_TRUE(animator.GetBool("Walk"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0.25f);
    EXPECT_EQ(animator.GetInt("Combo"), 7);
    EXPECT_TRUE(animator.IsTriggerSet("Jump"));
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));

    // Each mistake is made three times so that the counts below can tell one warning per mistake
    // from one per call.
    for (int i = 0; i < 3; ++i) {
        animator.SetTrigger("jump");    // names are case-sensitive
        animator.SetBool("Jump", true); // a trigger written as a bool
    }
    // Neither the misspelt name nor the bool write may set the real trigger.
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
    const auto lines = game->EngineLog();
    const auto mentions = [&](std::string_view text) {
        // The object path must be in the line too, so that the warning tells which animator was
        // misused. The search is case-sensitive, which keeps "jump" and "Jump" apart.
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != l.npos && l.find("/Hero") != l.npos;
        });
    };
    EXPECT_EQ(mentions("\"jump\""), 1);
    EXPECT_EQ(mentions("\"Jump\" is a trigger"), 1);
}

// Going inactive discards both state and parameters, unlike disabling the component. The
// parameters are moved off their defaults first, so that a reset can be told from values that were
// simply kept.
TEST_F(AnimatorComponent, WritesWhileInactiveAreDroppedAndReactivationStartsOverFromTheDefaultState) {
    auto game = Start(kHeroScene);
    auto& hero = game->Object("Hero");
    auto& animator = game->Find<Animator>("Hero");
    animator.SetBool("Walk", true);
    animator.SetFloat("Speed", 4.0f);
    game->Frames(2);
    ASSERT_EQ(animator.CurrentStateName(), "Run");

    hero.SetActive(false);
    animator.SetTrigger("Jump");
    animator.SetBool("Walk", true);
    animator.SetInt("Combo", 9);
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
    // 2 is the controller's default for Combo. The 9 written after SetActive(false) must not
    // appear.
    EXPECT_EQ(animator.GetInt("Combo"), 2) << "dropped while inactive";
    game->Frames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Run") << "an inactive animator does not advance";

    hero.SetActive(true);
    // Read before a frame has run, so reactivation itself must give the default state without
    // waiting for an update.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool("Walk"));
    EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
    // Had Walk stayed true, these frames would take the hero from Idle to Run again.
    game->Frames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    // A parent going inactive counts the same.
    animator.SetBool("Walk", true);
    game->Frames(2);
    ASSERT_EQ(animator.CurrentStateName(), "Run");
    auto& holder = game->GetScene().CreateObject("Holder");
    // The hero's own active flag is left alone from here on. Only its ancestor is switched off.
    hero.SetParent(&holder);
    holder.SetActive(false);
    animator.SetBool("Walk", false);
    holder.SetActive(true);
    // No frame has run since Walk was written, so Idle must come from starting over and not from
    // the Run to Idle transition that a false Walk would allow.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

// Disabling the component pauses it but resets nothing: Run survives, and unlike on an inactive
// object the write to Combo is kept.
TEST_F(AnimatorComponent, ADisabledAnimatorKeepsItsStateAndParameters) {
    auto game = Start(kHeroScene);
    auto& animator = game->Find<Animator>("Hero");
    animator.SetBool("Walk", true);
    game->Frames(2);
    animator.SetEnabled(false);
    animator.SetInt("Combo", 5);
    game->Frames(2);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    EXPECT_EQ(animator.GetInt("Combo"), 5);
}

// Two heroes play the same controller, B at half speed. Air's y goes from 1 to 2 in 0.4 s, so the
// height shows exactly how much clip time has passed.
TEST_F(AnimatorComponent, TimeScaleZeroFreezesAnimationAndSpeedScalesIt) {
    auto game = Start(R"({"format":1,"objects":[
        {"name":"A","components":[{"type":"Animator","controller":"hero"},{"type":"Gauge","label":"a"}],
         "children":[{"name":"Body"}]},
        {"name":"B","components":[{"type":"Animator","controller":"hero","speed":0.5}],"children":[{"name":"Body"}]}]})");
    auto& a = game->Find<Animator>("A");
    auto& b = game->Find<Animator>("B");
    // The triggers are set before the first frame and have to outlast the entry into Idle, since
    // only the second frame takes them to Air.
    a.SetTrigger("Jump");
    b.SetTrigger("Jump");
    game->Frame(0.1f); // Idle entered
    game->Frame(0.1f); // Air entered, 0.1 s in (B: 0.05 s)
    auto& bodyA = game->Object("/A/Body");
    auto& bodyB = game->Object("/B/Body");
    // A is 0.1 s into the 0.4 s clip, so y is 1 + 0.1 / 0.4 = 1.25. B has advanced 0.05 s, which
    // gives 1 + 0.05 / 0.4 = 1.125.
    EXPECT_FLOAT_EQ(bodyA.transform.LocalPosition().y, 1.25f);
    EXPECT_FLOAT_EQ(bodyB.transform.LocalPosition().y, 1.125f);

    game->Context().clock.SetTimeScale(0);
    const float before = a.NormalizedTime();
    for (int i = 0; i < 10; ++i) {
        game->Frame(0.1f);
    }
    // Compared exactly, because with a scale of zero the time must not move at all.
    EXPECT_EQ(a.NormalizedTime(), before);
    EXPECT_FLOAT_EQ(bodyA.transform.LocalPosition().y, 1.25f);
    EXPECT_EQ(Calls(*game, "a.Ping").size(), 1u) << "nothing fires while paused";

    game->Context().clock.SetTimeScale(1);
    game->Frame(0.1f);
    // Clip time is now 0.2 s, so y is 1 + 0.2 / 0.4 = 1.5. The ten paused frames are not caught
    // up.
    EXPECT_FLOAT_EQ(bodyA.transform.LocalPosition().y, 1.5f);
}
