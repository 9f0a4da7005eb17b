/*
 * Builds the JSON for a touch-controlled hero's mover and its on-screen buttons, and puts fingers
 * on laid-out objects. The builders nest: scene calls go into a pointer handler, the handler into
 * a button, and the buttons into a canvas. They only return JSON, while the finger helpers need a
 * running harness whose scene holds the object.
 */
#include "support/TouchKit.hpp"

#include "support/ScreenPointer.hpp"

namespace platform::testing {

nlohmann::json TouchMover(const nlohmann::json& overrides) {
    nlohmann::json mover = {{"type", "MobileController"},
                            {"normalspeed", 4},
                            {"jumpForce", 11},
                            {"mushroomJumpForce", 18},
                            {"extraJumpsValue", 2},
                            {"chekRadius", 0.15},
                            {"whatIsGround", {"Ground", "PassPlatform"}},
                            {"groundCheck", "GroundCheck"},
                            {"_platform", "/PassPlatforms"},
                            {"jumpsound", "Audio/Jump"}};
    // Replaces whole top-level fields: overriding "whatIsGround" with one layer drops both
    // defaults rather than adding to them.
    mover.update(overrides);
    return mover;
}

nlohmann::json SceneCall(std::string path, std::string type, std::string operation) {
    return {{"target", {{"path", std::move(path)}, {"type", std::move(type)}}},
            {"operation", std::move(operation)}};
}

// Both anchors sit at the canvas's bottom-left corner and the pivot is the middle, so (x, y) is
// the button's centre.
nlohmann::json ScreenButton(std::string name, float x, float y, nlohmann::json handler, float size) {
    return {{"name", std::move(name)},
            {"components",
             {{{"type", "RectTransform"},
               {"anchorMin", {0, 0}},
               {"anchorMax", {0, 0}},
               {"pivot", {0.5, 0.5}},
               {"anchoredPosition", {x, y}},
               {"sizeDelta", {size, size}}},
              {{"type", "Image"}},
              std::move(handler)}}};
}

nlohmann::json PointerCalls(nlohmann::json down, nlohmann::json up) {
    return {{"type", "PointerEvents"}, {"onPointerDown", std::move(down)}, {"onPointerUp", std::move(up)}};
}

nlohmann::json ScreenCanvas(std::string name, nlohmann::json children) {
    return {{"name", std::move(name)},
            {"components", {{{"type", "Canvas"}, {"referenceResolution", {1920, 1080}}}}},
            {"children", std::move(children)}};
}

nlohmann::json TouchButtons() {
    const std::string hero = "/Ellor";
    const std::string type = "MobileController";
    // Without a release operation the up list stays an empty array, so letting go of "Down" or
    // "Jump" calls nothing.
    auto calls = [&](std::string down, std::string up = {}) {
        nlohmann::json ups = nlohmann::json::array();
        if (!up.empty()) {
            ups.push_back(SceneCall(hero, type, std::move(up)));
        }
        return PointerCalls({SceneCall(hero, type, std::move(down))}, ups);
    };
    // At the default size of 160 the buttons do not overlap: "Left" spans x 40 to 200 and "Right"
    // 240 to 400, while "Down" starts at y 240, above their top edge at 200.
    return ScreenCanvas("Touch",
                        {ScreenButton("Left", 120, 120, calls("OnLeftButtonDown", "OnLeftButtonUp")),
                         ScreenButton("Right", 320, 120, calls("OnRightButtonDown", "OnRightButtonUp")),
                         ScreenButton("Down", 220, 320, calls("OnButtonDown")),
                         ScreenButton("Jump", 1800, 120, calls("OnJumpButtonDown"))});
}

Vec2 CentreOf(Harness& game, std::string_view object) {
    return BoxOf(game, object).Centre();
}

// Only queues the press; the test must run a frame for it to take effect and lift the finger
// itself.
void FingerDownOn(Harness& game, int finger, std::string_view object) {
    game.input.PointerDown(finger, CentreOf(game, object));
}

} // namespace platform::testing
