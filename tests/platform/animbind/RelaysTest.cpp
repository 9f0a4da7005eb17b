// State relays: one per (animator, state), entered once per entry, updated every animation update.
#include "AnimFixture.hpp"
#include "platform/animator/Animator.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class Relays : public AnimFixture {};

using Lines = std::vector<std::string>;

// Slam is the only state with a relay that these tests enter. Spin has no clip and no transition
// into it; it is there to list a valid relay beside an unknown name and a component that is no
// relay.
constexpr std::string_view kBoss = R"({"format":1,
  "clips":[{"name":"Idle","length":1,"loop":true},{"name":"Slam","length":1,"loop":true}],
  "parameters":[{"name":"Slam","type":"trigger"},{"name":"Calm","type":"trigger"}],
  "states":[{"name":"Idle","clip":"Idle"},{"name":"Slam","clip":"Slam","relays":["ProbeRelay"]},
            {"name":"Spin","relays":["ProbeRelay","NoSuchRelay","Gauge"]}],
  "transitions":[{"from":"Idle","to":"Slam","conditions":[{"param":"Slam","op":"if"}]},
                 {"from":"Slam","to":"Idle","conditions":[{"param":"Calm","op":"if"}]}]})";

} // namespace

TEST_F(Relays, EntryRunsOnceAndUpdateEveryFrameWhileTheStatePlays) {
    WriteController("boss", kBoss);
    auto game = Start(R"({"format":1,"objects":[
        {"name":"Hero","tag":"Player"},
        {"name":"GrindMur","components":[{"type":"Animator","controller":"boss"}]}]})");
    auto& animator = game->Find<Animator>("GrindMur");
    const auto relays = game->Object("GrindMur").GetComponents<ProbeRelay>();
    // Relays are attached for Spin too, although it is never entered, so there are two and the
    // first belongs to Slam.
    ASSERT_EQ(relays.size(), 2u) << "one per state that lists it";
    game->Frames(2);
    EXPECT_TRUE(Calls(*game).empty()) << "Idle has no relay";

    animator.SetTrigger("Slam");
    game->Frames(3);
    for (int i = 0; i < 5; ++i) {
        // The only transition to Slam starts from Idle, so the trigger has nothing to act on here.
        // Three frames and these five give eight updates after one enter line.
        animator.SetTrigger("Slam"); // fired every frame by the boss: no re-entry
        game->Frame();
    }
    EXPECT_EQ(Calls(*game),
              (Lines{"enter:Slam:Hero", "update:Slam", "update:Slam", "update:Slam", "update:Slam",
                     "update:Slam", "update:Slam", "update:Slam", "update:Slam"}));
    EXPECT_EQ(relays[0]->found, "Hero");

    animator.SetTrigger("Calm");
    game->Frames(3);
    // Still nine lines, one enter and eight updates: the frame that takes Calm adds no update, and
    // the Slam triggers set during Slam do not send Idle straight back.
    EXPECT_EQ(Calls(*game, "Slam").size(), 9u) << "no calls once the state has been left";
    animator.SetTrigger("Slam");
    game->Frame();
    EXPECT_EQ(Calls(*game, "enter:").size(), 2u) << "each entry calls the entry hook again";
}

// Spin is never entered, so both bad names are reported without waiting for entry.
TEST_F(Relays, TypesThatAreNotStateRelaysAreReportedAndSkipped) {
    WriteController("boss", kBoss);
    auto game = Start(R"({"format":1,"objects":[{"name":"GrindMur","components":[
        {"type":"Animator","controller":"boss"}]}]})");
    EXPECT_TRUE(game->EngineLogMentions("relay \"NoSuchRelay\""));
    EXPECT_TRUE(game->EngineLogMentions("relay \"Gauge\""));
    EXPECT_FALSE(game->Object("GrindMur").GetComponent<Gauge>()) << "nothing attached for a wrong type";
}

TEST_F(Relays, ADisabledRelayIsNotCalled) {
    WriteController("boss", kBoss);
    auto game = Start(R"({"format":1,"objects":[{"name":"GrindMur","components":[
        {"type":"Animator","controller":"boss"}]}]})");
    auto& animator = game->Find<Animator>("GrindMur");
    // Both relays are switched off before the trigger, so neither entry nor update may be
    // recorded, while the state machine itself still moves to Slam.
    for (const auto& relay : game->Object("GrindMur").GetComponents<ProbeRelay>()) {
        relay->SetEnabled(false);
    }
    animator.SetTrigger("Slam");
    game->Frames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Slam");
    EXPECT_TRUE(Calls(*game).empty());
}
