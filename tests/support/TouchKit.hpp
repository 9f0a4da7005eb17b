#pragma once
// Helpers for tests of the touch controls: the hero's touch mover with the level values, the mover
// switch, on-screen buttons wired to scene calls, and fingers on them.
#include "support/Harness.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform::testing {

// MobileController with the level's values (normalspeed 4, jumpForce 11, mushroomJumpForce 18, two
// extra jumps, the ground test and ledges of HeroKit's Hero), `overrides` on top.
nlohmann::json TouchMover(const nlohmann::json& overrides = nlohmann::json::object());

// A scene-bound call: {"target": {"path": path, "type": type}, "operation": operation}.
nlohmann::json SceneCall(std::string path, std::string type, std::string operation);

// A square button `size` canvas units wide, centred at (x, y) from the canvas's bottom-left, with
// `handler` (a component such as PointerEvents or PressButton with its call lists) on it.
nlohmann::json ScreenButton(std::string name, float x, float y, nlohmann::json handler, float size = 160);
// PointerEvents with the given down and up calls (arrays; either may be empty).
nlohmann::json PointerCalls(nlohmann::json down, nlohmann::json up = nlohmann::json::array());
// A screen canvas "name" (reference 1920 x 1080) holding `children`.
nlohmann::json ScreenCanvas(std::string name, nlohmann::json children);

// A canvas "/Touch" with the movement buttons "Left", "Right" (pointer down and each its own up),
// "Jump" and "Down" wired to the MobileController of "/Ellor", in the bottom corners.
nlohmann::json TouchButtons();

// The centre of a laid-out UI object on the screen, and a finger going down there (next frame).
Vec2 CentreOf(Harness& game, std::string_view object);
void FingerDownOn(Harness& game, int finger, std::string_view object);

} // namespace platform::testing
