// Clip events calling operations on the animator's own components.
#include "AnimFixture.hpp"
#include "platform/animator/Animator.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class Events : public AnimFixture {};

using Lines = std::vector<std::string>;

} // namespace

// An event goes to the components beside the Animator by operation name: Tint adds no call, the
// disabled Gauge is still called, and Hand's Gauge stays silent because events do not go down to
// children.
TEST_F(Events, ReachEveryComponentOfTheAnimatorsObjectThatHasTheOperationAndNoChild) {
    WriteController("caller",
                    R"({"format":1,"clips":[{"name":"A","length":1,"events":[{"t":0.1,"name":"Ping"}]}],
        "states":[{"name":"A","clip":"A"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Boss","components":[
        {"type":"Gauge","label":"first"},{"type":"Animator","controller":"caller"},{"type":"Tint"},
        {"type":"Gauge","label":"second","enabled":false}],
        "children":[{"name":"Hand","components":[{"type":"Gauge","label":"child"}]}]}]})");
    game->Frame(0.2f);
    EXPECT_EQ(Calls(*game), (Lines{"first.Ping", "second.Ping"}));
}

TEST_F(Events, ALongFrameFiresEveryPassedEventInOrderWithItsArgument) {
    // The events are listed out of time order so that playing has to sort them; the two at 0.3 s
    // keep their listed order, Scale before Take. The 4.0 arrives as the whole number 4.
    WriteController("combo", R"({"format":1,"clips":[{"name":"A","length":1,"loop":true,"events":[
        {"t":0.6,"name":"Say","arg":"late"},{"t":0.1,"name":"Take","arg":3},{"t":0.3,"name":"Scale","arg":1.5},
        {"t":0.3,"name":"Take","arg":4.0},{"t":0.5,"name":"Ping"}]}],
        "states":[{"name":"A","clip":"A"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Boss","components":[
        {"type":"Animator","controller":"combo"},{"type":"Gauge","label":"g"}]}]})");
    game->Frame(0.7f);
    EXPECT_EQ(Calls(*game), (Lines{"g.Take:3", "g.Scale:1.500000", "g.Take:4", "g.Ping", "g.Say:late"}));
    game->Frame(1.0f); // 0.7 .. 1.7: the rest of this loop and the start of the next
    // Nothing lies between 0.6 s and the loop's end, so the five new calls all come from the
    // second loop, which has reached 0.7 s.
    EXPECT_EQ(Calls(*game), (Lines{"g.Take:3", "g.Scale:1.500000", "g.Take:4", "g.Ping", "g.Say:late",
                                   "g.Take:3", "g.Scale:1.500000", "g.Take:4", "g.Ping", "g.Say:late"}));
}

// Fail goes wrong, yet the Ping at 0.2 s still reaches both Gauges; the failure goes to the log
// and leaves no call line.
TEST_F(Events, AFailingOperationStopsOnlyThatCall) {
    WriteController("fail", R"({"format":1,"clips":[{"name":"A","length":1,"events":[
        {"t":0.1,"name":"Fail"},{"t":0.2,"name":"Ping"}]}],"states":[{"name":"A","clip":"A"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Boss","components":[
        {"type":"Animator","controller":"fail"},{"type":"Gauge","label":"a"},{"type":"Gauge","label":"b"}]}]})");
    game->Frame(0.5f);
    EXPECT_EQ(Calls(*game), (Lines{"a.Ping", "b.Ping"}));
    EXPECT_TRUE(game->EngineLogMentions("animation event Fail"));
}

TEST_F(Events, AnUnknownEventNameIsLoggedOnce) {
    WriteController("loop", R"({"format":1,"clips":[{"name":"A","length":0.5,"loop":true,"events":[
        {"t":0.1,"name":"Nope"},{"t":0.2,"name":"Ping"}]}],"states":[{"name":"A","clip":"A"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Boss","components":[
        {"type":"Animator","controller":"loop"},{"type":"Gauge","label":"g"}],
        "children":[{"name":"Hand","components":[{"type":"Gauge","label":"child"}]}]}]})");
    // Eight frames of 0.25 s make 2 s, four loops of the 0.5 s clip. Ping is therefore called four
    // times, with nothing added by Hand's Gauge, while Nope is passed four times but logged once.
    for (int i = 0; i < 8; ++i) {
        game->Frame(0.25f);
    }
    EXPECT_EQ(Calls(*game, "Ping").size(), 4u);
    const auto lines = game->EngineLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("\"Nope\"") != l.npos; }),
              1);
}
