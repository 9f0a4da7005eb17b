/*
 * Turns down, move and up events into a list of pointers whose flags tell what began or ended this
 * frame. BeginFrame must run before the frame's events, or it would clear their flags unseen. An
 * id can be listed several times, but at most one of those is still touching.
 */
#include "platform/input/PointerTracker.hpp"

#include <algorithm>

namespace platform {

void PointerTracker::BeginFrame() {
    std::erase_if(pointers, [](const Pointer& p) { return p.upThisFrame; });
    for (Pointer& p : pointers) {
        p.downThisFrame = false;
    }
}

void PointerTracker::Down(int id, Vec2 position) {
    // A down for an id still touching means its up was lost: end the old touch first.
    if (Pointer* stale = Active(id)) {
        stale->upThisFrame = true;
    }
    pointers.push_back(Pointer{id, position, position, true, false});
}

void PointerTracker::Move(int id, Vec2 position) {
    if (Pointer* p = Active(id)) {
        p->position = position;
    }
}

void PointerTracker::Up(int id, Vec2 position) {
    if (Pointer* p = Active(id)) {
        p->position = position;
        // Flagged, not erased, so a tap that starts and ends within one frame is still seen, with
        // both flags set.
        p->upThisFrame = true;
    }
}

const Pointer* PointerTracker::Find(int id) const {
    const Pointer* ended = nullptr;
    for (const Pointer& p : pointers) {
        if (p.id != id) {
            continue;
        }
        if (!p.upThisFrame) {
            return &p;
        }
        ended = &p;
    }
    return ended;
}

bool PointerTracker::AnyDownThisFrame() const {
    return std::any_of(pointers.begin(), pointers.end(), [](const Pointer& p) { return p.downThisFrame; });
}

Pointer* PointerTracker::Active(int id) {
    for (Pointer& p : pointers) {
        if (p.id == id && !p.upThisFrame) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace platform
