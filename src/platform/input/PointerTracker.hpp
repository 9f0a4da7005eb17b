#pragma once
// The list of pointers (fingers, and the mouse while its left button is held) for one frame.
#include "platform/input/Pointer.hpp"

#include <span>
#include <vector>

namespace platform {

class PointerTracker {
public:
    // Drops the pointers that went up last frame and clears the down flags.
    void BeginFrame();

    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position);

    // In the order they went down.
    std::span<const Pointer> All() const { return pointers; }
    // The one still touching if there is one, else the one that went up this frame.
    const Pointer* Find(int id) const;
    bool AnyDownThisFrame() const;

private:
    Pointer* Active(int id);

    std::vector<Pointer> pointers;
};

} // namespace platform
