#pragma once
// Small bindings and a frame helper shared by the input tests.
#include "platform/input/InputState.hpp"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <vector>

namespace platform::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// The bindings the tests read: like assets/input.json, but small and fixed here so a change to
// the shipped file does not move these tests.
inline InputBindings TestBindings() {
    return InputBindings::FromJson(nlohmann::json::parse(R"({
        "version": 1,
        "axes": {
            "Horizontal": {
                "negativeKeys": ["A", "LeftArrow"], "positiveKeys": ["D", "RightArrow"],
                "negativePadButtons": ["DPadLeft"], "positivePadButtons": ["DPadRight"],
                "padAxis": "LeftX", "padDeadZone": 0.2,
                "sensitivity": 3, "gravity": 3, "snap": true, "deadZone": 0.001
            },
            "Vertical": {
                "negativeKeys": ["S"], "positiveKeys": ["W"],
                "padAxis": "LeftY", "invertPadAxis": true
            }
        },
        "buttons": {
            "Fire1": { "keys": ["K"], "padButtons": ["X"] },
            "Fire2": { "keys": ["L"] }
        },
        "virtualKeys": {
            "Space": { "padButtons": ["A"] },
            "S": { "padButtons": ["DPadDown"], "padAxes": [{ "axis": "LeftY", "threshold": 0.5 }] }
        },
        "menuActions": {
            "Submit": { "keys": ["Enter"], "padButtons": ["A"] },
            "Cancel": { "keys": ["Escape"], "padButtons": ["B"] }
        }
    })"));
}

inline void Frame(InputState& input, std::initializer_list<InputEvent> events = {}, float delta = kFrame) {
    const std::vector<InputEvent> list(events);
    input.BeginFrame(list, delta);
}

} // namespace platform::test
