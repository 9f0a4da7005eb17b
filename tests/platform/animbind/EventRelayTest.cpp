// Clip events carried on to other objects by a relay beside the animator.
#include "AnimFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class EventRelays : public AnimFixture {
protected:
    // Gives the tests one controller, a one-second clip whose three events are all named Relay;
    // the arg picks the list to run, so OpenGate falls at 0.2 s, Nope at 0.4 s and Both at 0.6 s.
    void SetUp() override {
        AnimFixture::SetUp();
        WriteController("pull", R"({"format":1,"clips":[{"name":"Pull","length":1,"events":[
            {"t":0.2,"name":"Relay","arg":"OpenGate"},{"t":0.4,"name":"Relay","arg":"Nope"},
            {"t":0.6,"name":"Relay","arg":"Both"}]}],
            "states":[{"name":"Pull","clip":"Pull"}]})");
    }
};

using Lines = std::vector<std::string>;

// Both is listed twice so that entries sharing a name have to run one after the other, as listed.
// Bridge is inactive, and no entry is called Nope.
constexpr std::string_view kLever = R"({"format":1,"objects":[
    {"name":"Gate","components":[{"type":"Gauge","label":"gate"}]},
    {"name":"Bridge","active":false,"components":[{"type":"Gauge","label":"bridge"}]},
    {"name":"Lever","components":[{"type":"Animator","controller":"pull"},
      {"type":"EventRelay","relays":[
        {"name":"OpenGate","calls":[{"target":"/Gate","operation":"Take","arg":2}]},
        {"name":"Both","calls":[{"target":"/Gate","operation":"Ping"},{"target":"/Bridge","operation":"Say","arg":"down"}]},
        {"name":"Both","calls":[{"target":"/Gate","operation":"Say","arg":"again"}]}]}]}]})";

} // namespace

TEST_F(EventRelays, RunTheNamedListsOnOtherObjectsInOrderInactiveOnesIncluded) {
    auto game = Start(kLever);
    game->Frame(0.3f);
    EXPECT_EQ(Calls(*game), (Lines{"gate.Take:2"}));
    // Takes the clip from 0.3 to 0.8 s, past Nope, which adds no call, and Both, which adds three.
    game->Frame(0.5f);
    EXPECT_EQ(Calls(*game), (Lines{"gate.Take:2", "gate.Ping", "bridge.Say:down", "gate.Say:again"}));
}

TEST_F(EventRelays, ANameNoRelayCarriesIsLoggedOnceAndRunsNothing) {
    auto game = Start(kLever);
    // Half a second passes OpenGate and Nope but stops short of Both, so Take stays the only call.
    game->Frame(0.5f);
    const auto lines = game->EngineLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no relay \"Nope\"") != l.npos; }),
              1);
    EXPECT_EQ(Calls(*game), (Lines{"gate.Take:2"}));
}

// There is no Animator in this scene, so the bad operation is caught while the relay is loaded,
// not when an event fires.
TEST_F(EventRelays, ACallTheTargetCannotTakeRefusesTheScene) {
    const std::string refusal = Refusal(R"({"format":1,"objects":[
        {"name":"Gate","components":[{"type":"Gauge"}]},
        {"name":"Lever","components":[{"type":"EventRelay","relays":[
          {"name":"OpenGate","calls":[{"target":"/Gate","operation":"Open"}]}]}]}]})");
    EXPECT_NE(refusal.find("Open"), std::string::npos) << refusal;
}
