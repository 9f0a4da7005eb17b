/*
 * Lets tests assert on what an animator runtime does during an update. The runtime calls the
 * overrides, which append to lists where order matters and overwrite map entries where the latest
 * value is enough. Tests read these members directly afterwards. The two loader helpers supply the
 * controller a runtime is built from and turn loader errors into test failures.
 */
#pragma once
// A sink that writes down what a runtime asked for, in order, plus the last value of each property.
#include "platform/anim/AnimationLoader.hpp"
#include "platform/anim/AnimationSink.hpp"
#include "platform/anim/AnimatorRuntime.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace platform::test {

class RecordingSink : public AnimationSink {
public:
    std::vector<std::string> calls; // "enter:State", "update:State", "event:Name" in order
    std::vector<std::string> entered;
    // One entry per StateEntered call, holding the state's whole relay list, so the outer size
    // counts the calls.
    std::vector<std::vector<std::string>> enteredRelays;
    std::vector<std::vector<std::string>> updatedRelays;
    std::vector<AnimationEvent> events;
    std::map<std::string, float> floats; // "target|property" -> last value
    std::map<std::string, bool> bools;
    std::map<std::string, std::string> sprites;
    // Optional hook that runs inside the runtime's update, so a test can call back into the
    // runtime midway.
    std::function<void(const AnimationEvent&)> onEvent;

    void StateEntered(const AnimatorState& state) override {
        calls.push_back("enter:" + state.name);
        entered.push_back(state.name);
        enteredRelays.push_back(state.relays);
    }
    void StateUpdate(const AnimatorState& state) override {
        calls.push_back("update:" + state.name);
        updatedRelays.push_back(state.relays);
    }
    void SetFloat(const AnimatedProperty& property, float value) override { floats[Key(property)] = value; }
    void SetBool(const AnimatedProperty& property, bool value) override { bools[Key(property)] = value; }
    void SetSprite(const AnimatedProperty& property, const std::string& frame) override {
        sprites[Key(property)] = frame;
    }
    void Event(const AnimationEvent& event) override {
        calls.push_back("event:" + event.name);
        // Stored before the hook runs, so an event whose handler resets the runtime is still
        // listed.
        events.push_back(event);
        if (onEvent) {
            onEvent(event);
        }
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) {
            names.push_back(e.name);
        }
        return names;
    }
    // The relay lists and the last property values survive this; a test that needs them empty
    // clears them itself.
    void Clear() {
        calls.clear();
        entered.clear();
        events.clear();
    }

    // An empty target leaves the bar in front, as in "|rotation".
    static std::string Key(const AnimatedProperty& property) { return property.target + "|" + property.name; }
};

// Loads a controller from JSON text, failing the test with the loader's messages if it is refused.
inline std::shared_ptr<const AnimatorController> Controller(std::string_view text) {
    auto result = ParseAnimatorControllerText(text, "test.json");
    // ADD_FAILURE does not end the test, so several errors are reported together and the caller
    // still gets the result's controller.
    for (const auto& error : result.errors) {
        ADD_FAILURE() << error;
    }
    return result.controller;
}

inline std::shared_ptr<const AnimatorController> ControllerFile(std::string_view name) {
    auto result = LoadAnimatorControllerFile(std::string(ELLOR_TEST_DATA_DIR) + "/anim/" + std::string(name));
    for (const auto& error : result.errors) {
        ADD_FAILURE() << error;
    }
    return result.controller;
}

} // namespace platform::test
