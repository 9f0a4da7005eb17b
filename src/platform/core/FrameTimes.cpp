/*
 * Measures by closing an interval at every change: Charge adds the time since the last mark to the
 * running part and moves the mark on. Enter returns the part it interrupted and the caller gives
 * it back to Leave, in reverse order, so nesting needs no stack here. A depth of 0 means no part
 * is open and nothing is charged.
 */
#include "platform/core/FrameTimes.hpp"

namespace platform {

std::string_view FramePartName(FramePart part) {
    switch (part) {
    case FramePart::Engine:
        return "engine";
    case FramePart::GameLogic:
        return "game logic";
    case FramePart::Physics:
        return "physics";
    case FramePart::PhysicsSolver:
        return "physics solver";
    case FramePart::Contacts:
        return "contacts";
    case FramePart::Ui:
        return "ui";
    case FramePart::Animation:
        return "animation";
    case FramePart::Cameras:
        return "cameras";
    case FramePart::Audio:
        return "audio";
    case FramePart::Drawing:
        return "drawing";
    }
    return "?";
}

void FrameTimes::Enable(bool on) {
    enabled = on;
    Reset();
}

void FrameTimes::Reset() {
    spent.fill(Clock::duration::zero());
    inSteps.fill(Clock::duration::zero());
    steps = 0;
    inStep = false;
    depth = 0;
    running = FramePart::Engine;
}

FrameTimes::Clock::duration FrameTimes::Total() const {
    Clock::duration total = Clock::duration::zero();
    for (const Clock::duration d : spent) {
        total += d;
    }
    return total;
}

void FrameTimes::Charge(Clock::time_point now) {
    const Clock::duration d = now - since;
    spent[static_cast<std::size_t>(running)] += d;
    if (inStep) {
        inSteps[static_cast<std::size_t>(running)] += d;
    }
    since = now;
}

// If physics runs from 0 to 8 ms with the solver inside it from 2 to 7, the solver gets 5 ms and
// physics 2 + 1 = 3.
FramePart FrameTimes::Enter(FramePart part) {
    const Clock::time_point now = Clock::now();
    if (depth > 0) {
        Charge(now);
    } else {
        since = now;
    }
    ++depth;
    const FramePart previous = running;
    running = part;
    return previous;
}

void FrameTimes::Leave(FramePart previous) {
    if (depth == 0) {
        return; // timing was started again inside this part
    }
    Charge(Clock::now());
    --depth;
    running = previous;
}

void FrameTimes::BeginStep() {
    // What ran before the step is charged as it was.
    if (depth > 0) {
        Charge(Clock::now());
    }
    inStep = true;
    ++steps;
}

void FrameTimes::EndStep() {
    // Charged before inStep is cleared, so the last stretch still counts for the step.
    if (depth > 0) {
        Charge(Clock::now());
    }
    inStep = false;
}

} // namespace platform
