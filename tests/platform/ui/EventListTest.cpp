/*
 * Checks the lists of calls that scene data attaches to buttons, sliders and toggles. The helpers
 * put together the JSON for one call and for a button that holds a list of them; a click or a
 * changed value then runs the list, and UiProbe components record what reached them as lines of
 * label, operation and value. Calls that can't work must already fail while the scene loads, so
 * those tests read the text of the load error instead of the recorded lines.
 */
#include "UiProbe.hpp"
#include "UiTestKit.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;

// The calls are pasted in as raw JSON, separated by commas. The button ends up at /Canvas/A, the
// path that load errors name.
std::string ButtonWithCalls(const std::string& calls) {
    return CanvasScene(R"({"name":"A","components":[{"type":"RectTransform"},{"type":"Image"},
        {"type":"Button","onClick":[)" +
                       calls + "]}]}");
}

// The argument is raw JSON, so a string has to bring its own quotes, as in "\"three\"". An empty
// arg leaves the key out altogether: Call("Hit") has no "arg", while Call("Count", "1") ends in
// "arg":1.
std::string Call(const std::string& op, const std::string& arg = "", const std::string& path = "/Probe") {
    return R"({"target":{"path":")" + path + R"(","type":"UiProbe"},"operation":")" + op + "\"" +
           (arg.empty() ? "" : R"(,"arg":)" + arg) + "}";
}

// Loading happens in the harness constructor, so building it is enough. An empty result means that
// the scene was accepted; exceptions of other types pass through to the test.
std::string RefusalOf(const std::string& scene) {
    try {
        Harness game(scene);
    } catch (const LoadError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(EventList, CallsRunInOrderAndAFailingCallDoesNotStopTheRest) {
    Harness game(ButtonWithCalls(Call("Count", "1") + "," + Call("Fail") + "," + Call("Say", "\"three\"") +
                                 "," + Call("Amount", "0.5") + "," + Call("Flag", "true") + "," +
                                 Call("Hit")));
    game.Frame();
    ClickObject(game, "A");
    // Five lines for six calls: Fail records nothing, and the entries after it still run in list
    // order.
    EXPECT_EQ(UiProbeLines(game.Context()),
              (Lines{"p:Count:1", "p:Say:three", "p:Amount:0.5", "p:Flag:True", "p:Hit"}));
    EXPECT_TRUE(game.EngineLogMentions("probe reference is empty"));
    // Entries are numbered from zero, so the second one is onClick[1].
    EXPECT_TRUE(game.EngineLogMentions("onClick[1] Fail")) << "the log names the failing entry";
}

TEST(EventList, ATargetDestroyedSinceLoadIsLoggedAndSkipped) {
    Harness game(CanvasScene(R"({"name":"Other","components":[{"type":"UiProbe","label":"other"}]},
        {"name":"A","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button","onClick":[)" +
                             Call("Hit", "", "/Canvas/Other") + "," + Call("Hit") + "]}]}"));
    // The object has to exist during loading, because a path that leads nowhere is refused there.
    // Destroying it afterwards is what leaves the list with a dead target.
    game.GetScene().Destroy(game.Object("Other"));
    game.Frame();
    ClickObject(game, "A");
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Hit"}));
    EXPECT_TRUE(game.EngineLogMentions("/Canvas/Other is gone"));
}

TEST(EventList, CallsReachComponentsOnInactiveObjects) {
    Harness game(
        CanvasScene(R"({"name":"Shop","active":false,"components":[{"type":"UiProbe","label":"shop"}]},
        {"name":"A","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button","onClick":[)" +
                    Call("Hit", "", "/Canvas/Shop") + "]}]}"));
    game.Frame();
    ClickObject(game, "A");
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"shop:Hit"}));
}

TEST(EventList, WithoutATypeTheFirstComponentWithTheOperationIsCalled) {
    // Here the target is a plain path with no type, so the operation's name alone has to pick the
    // component on that object.
    Harness game(ButtonWithCalls(R"({"target":"/Probe","operation":"Count","arg":7})"));
    game.Frame();
    ClickObject(game, "A");
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Count:7"}));
}

TEST(EventList, ActivationShowsAndHidesPanelsFromSceneData) {
    Harness game(CanvasScene(R"({"name":"Options","active":false,"components":[{"type":"Activation"}]},
        {"name":"Pause","components":[{"type":"Activation"}]},
        {"name":"A","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button","onClick":[
            {"target":{"path":"/Canvas/Options","type":"Activation"},"operation":"Show"},
            {"target":{"path":"/Canvas/Pause","type":"Activation"},"operation":"SetActive","arg":false}]}]})"));
    game.Frame();
    ClickObject(game, "A");
    // Options starts inactive, so Show has to reach a component on an object that is switched off;
    // otherwise a hidden panel could not be opened this way.
    EXPECT_TRUE(game.Object("Options").ActiveSelf());
    EXPECT_FALSE(game.Object("Pause").ActiveSelf());
}

TEST(EventList, LoadRefusesCallsThatCannotWork) {
    struct Case {
        const char* what;
        std::string calls;
        // Each fragment must occur somewhere in the message. They are fragments so that the rest
        // of the wording can change freely.
        std::vector<std::string> mentions;
    };
    // The first case also expects "Say", an operation that does exist, so the message has to offer
    // the valid names. The second puts a correct call in front, which shows that the index is that
    // of the faulty entry and not simply 0.
    const Case cases[] = {
        {"unknown operation",
         Call("Jump"),
         {"object /Canvas/A", "field Button.onClick", "call 0", "UiProbe has no operation \"Jump\"", "Say"}},
        {"argument of the wrong kind",
         Call("Hit") + "," + Call("Count", "\"x\""),
         {"field Button.onClick", "call 1", "takes an int"}},
        {"missing argument", Call("Count"), {"call 0", "takes an int"}},
        {"argument to an operation without one", Call("Hit", "1"), {"takes no argument"}},
        {"dangling target", Call("Hit", "", "/Nowhere"), {"dangling target \"/Nowhere\""}},
        {"target without the type", Call("Hit", "", "/Canvas"), {"has no UiProbe component"}},
        {"no operation name", R"({"target":"/Probe"})", {"needs an \"operation\""}},
    };
    for (const Case& c : cases) {
        const std::string message = RefusalOf(ButtonWithCalls(c.calls));
        ASSERT_FALSE(message.empty()) << c.what << ": the scene was not refused";
        for (const std::string& m : c.mentions) {
            EXPECT_NE(message.find(m), std::string::npos)
                << c.what << ": \"" << message << "\" lacks \"" << m << "\"";
        }
    }
}

TEST(EventList, AFloatOperationTakesAWholeNumber) {
    // The JSON number 2 has no decimal point, yet a float operation accepts it and receives 2.
    Harness game(ButtonWithCalls(Call("Amount", "2")));
    game.Frame();
    ClickObject(game, "A");
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Amount:2"}));
}

TEST(EventList, ValueListsPassTheirValueToEntriesWithoutAnArgument) {
    Harness game(CanvasScene(R"({"name":"Volume","components":[{"type":"RectTransform"},
            {"type":"Slider","onValueChanged":[)" +
                             Call("Amount") + "," + Call("Hit") + "," + Call("Amount", "0.25") +
                             R"(]}]},
        {"name":"Mute","components":[{"type":"RectTransform"},{"type":"Toggle","onValueChanged":[)" +
                             Call("Flag") + "]}]}"));
    // Setting the value runs the list at once, with no frame or click in between. Amount without
    // an argument receives the slider's 0.75, Hit takes nothing and ignores it, and the written
    // 0.25 wins over the slider's value.
    game.Find<Slider>("Volume").SetValue(0.75f);
    game.Find<Toggle>("Mute").SetIsOn(true);
    EXPECT_EQ(UiProbeLines(game.Context()),
              (Lines{"p:Amount:0.75", "p:Hit", "p:Amount:0.25", "p:Flag:True"}));
}

TEST(EventList, AClickListHasNoValueToPass) {
    // The same entry without an argument loads in a slider's list. A click brings no value to fill
    // the gap, so here it is refused at load and not at the first click.
    const std::string message = RefusalOf(ButtonWithCalls(Call("Amount")));
    EXPECT_NE(message.find("takes a float"), std::string::npos) << message;
}
