#pragma once
// Frame deltas for the real loop. With vsync a frame lasts one refresh period (or a few, when one
// was missed), but the timer measures it with jitter; a delta within a millisecond of a whole
// number of periods is snapped to it, so motion stays even and replays record clean numbers.
namespace platform {

class FramePacer {
public:
    // 0 or less: unknown refresh rate, deltas pass through unchanged.
    void SetRefreshRate(int hertz) { period = hertz > 0 ? 1.0 / hertz : 0; }
    double Period() const { return period; }

    // The measured duration of the last frame, in seconds, snapped as above.
    double Snap(double measuredSeconds) const;

    static constexpr double kSnapWindow = 0.001;
    static constexpr int kMaxSnappedPeriods = 4;

private:
    double period = 0;
};

} // namespace platform
