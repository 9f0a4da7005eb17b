#include "platform/core/Clock.hpp"

#include <algorithm>

namespace platform {

namespace {
// Frame and step times are sums of different float deltas; compare with a little slack so a frame
// that lands exactly on a step boundary (0.04 s after two 0.02 s steps) takes its step.
constexpr double kStepSlack = 1e-7;
} // namespace

void GameClock::BeginFrame(float unscaledSeconds) {
    const float real = std::clamp(unscaledSeconds, 0.0f, maxFrameDelta > 0 ? maxFrameDelta : unscaledSeconds);
    unscaledDelta = real;
    unscaledTime += real;
    frameDelta = real * timeScale;
    time += frameDelta;
    ++frameCount;
}

bool GameClock::BeginPhysicsStep() {
    if (timeScale <= 0) {
        return false;
    }
    const double step = static_cast<double>(fixedDelta);
    if (fixedTime + step > time + kStepSlack) {
        return false;
    }
    fixedTime += step;
    inPhysics = true;
    return true;
}

void GameClock::ForceStep() {
    fixedTime += fixedDelta;
    time = std::max(time, fixedTime);
    inPhysics = true;
}

float GameClock::StepFraction() const {
    const double step = static_cast<double>(fixedDelta);
    if (step <= 0) {
        return 1.0f;
    }
    return static_cast<float>(std::clamp((time - fixedTime) / step, 0.0, 1.0));
}

} // namespace platform
