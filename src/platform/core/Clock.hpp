#pragma once
// The game clock. Fixed physics steps; a frame advances game time by its (capped) delta times the
// time scale, and the physics catches up with as many fixed steps as that takes. Inside a physics
// tick, Time() is that step's time and DeltaTime() the fixed step. At time scale 0 no step runs and
// frame ticks see a zero delta; unscaled time keeps going for the UI.
namespace platform {

class GameClock {
public:
    float Time() const { return static_cast<float>(inPhysics ? fixedTime : time); }
    double TimePrecise() const { return inPhysics ? fixedTime : time; }
    float DeltaTime() const { return inPhysics ? fixedDelta : frameDelta; }
    float FixedDeltaTime() const { return fixedDelta; }
    float UnscaledTime() const { return static_cast<float>(unscaledTime); }
    float UnscaledDeltaTime() const { return unscaledDelta; }
    long long FrameCount() const { return frameCount; }
    bool InPhysicsTick() const { return inPhysics; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(float step) { fixedDelta = step > 0 ? step : fixedDelta; }
    // The cap on one frame's delta; at least the long frames the game relies on (0.35 s).
    float MaxFrameDelta() const { return maxFrameDelta; }
    void SetMaxFrameDelta(float cap) { maxFrameDelta = cap; }
    // -1 = the display's rate (vsync).
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

    // Starts a frame of the given real duration.
    void BeginFrame(float unscaledSeconds);
    // Enters the next due physics step, if any; the caller runs the step, then calls EndPhysicsStep.
    bool BeginPhysicsStep();
    void EndPhysicsStep() { inPhysics = false; }
    // A step outside a frame (tests stepping physics alone): game time moves on by one step.
    void ForceStep();
    // Fraction of a fixed step the frame time is past the last step, for render interpolation.
    float StepFraction() const;

private:
    double time = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    float frameDelta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float timeScale = 1;
    float maxFrameDelta = 0.5f;
    int targetFrameRate = -1;
    long long frameCount = 0;
    bool inPhysics = false;
};

} // namespace platform
