#pragma once
// How a named axis driven by keys (or d-pad buttons) moves between -1 and 1 over time.

namespace platform {

struct AxisSmoothing {
    float sensitivity = 3; // units per second towards a pressed direction
    float gravity = 3;     // units per second back to 0 when nothing is pressed
    bool snap = true;      // pressing the opposite direction jumps to 0 first
    float deadZone = 0.001f;
};

// One frame: moves `current` towards `target` (-1, 0 or 1) by the rate that applies. The small
// values of the first frames are what the game sees (one 1/60 s frame from rest gives 0.05).
float StepAxis(float current, float target, const AxisSmoothing& smoothing, float deltaSeconds);

// What a query reads: 0 inside the dead zone, the value otherwise.
float ApplyDeadZone(float value, float deadZone);

} // namespace platform
