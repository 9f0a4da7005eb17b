#pragma once
// The UI's per-scene state: which element each pointer pressed, this frame's layout, and the order
// menu panels gained the focus in.
#include "platform/core/Ref.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/UiLayout.hpp"

#include <map>
#include <vector>

namespace platform {

class InputState;
class MenuFocus;

class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene) : scene(scene) {}

    // Runs the pointers of this frame: downs to the element under them, drags and ups to the element
    // each pointer pressed.
    void RoutePointers(const InputState& input);
    // Menu keys for the focused panel, and the game-key block.
    void Navigate(InputState& input);
    // Eases the widgets' looks.
    void UpdateLooks(float unscaledDelta);

    void SetLayout(UiLayout next) { layout = std::move(next); }
    const UiLayout& Layout() const { return layout; }

    // The element a pointer is holding, if any.
    SceneObject* PressedBy(int pointerId) const;
    // The panel with the focus: the newest active and enabled MenuFocus.
    MenuFocus* FocusedPanel() const;
    void AddPanel(MenuFocus& panel);
    void RemovePanel(MenuFocus& panel);

private:
    void Down(const struct Pointer& pointer);
    void Up(int pointerId, Vec2 position);
    void Drag(int pointerId, Vec2 position);

    Scene& scene;
    UiLayout layout;
    std::map<int, Ref<SceneObject>> presses; // pointer id -> the element it pressed
    std::vector<Ref<MenuFocus>> panels;      // in the order they gained the focus
};

// Takes the game keys while any focus panel is up, and gives them back only if the UI took them.
void UpdateGameKeyBlock(RunContext& context, bool menuHasFocus);

} // namespace platform
