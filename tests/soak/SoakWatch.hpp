#pragma once
// What the soak checks after every frame, and once a simulated minute:
// - no error line in the log (warnings about data are allowed: the loaders mend and say so);
// - every object's position a number, and within reach (a runaway body is a fault);
// - the living hero inside the level's bounds (the box its following camera keeps to);
// - the object count of a scene not growing from minute to minute, and the memory of the run's later
//   half not past its earlier half's, counted from the last first visit of a scene (caches fill on
//   each scene's first visit; a leak goes on).
// The first fault found is kept, with the frame it was found on.
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::testing {

class Harness;

class SoakWatch {
public:
    // Checks the frame just run; false once a fault is found.
    bool Check(Harness& game, long frame);
    // Once a minute of play: objects against the first mark of the same scene, and memory against
    // the marks of the run's first half.
    bool Mark(Harness& game, long frame);

    const std::optional<std::string>& Fault() const { return fault; }
    // For the run's summary line.
    std::size_t MostObjects() const { return mostObjects; }
    std::size_t LargestHeap() const { return largestHeap; }
    int Warnings() const { return warnings; }

private:
    bool Fail(long frame, const std::string& what);
    bool CheckLog(Harness& game, long frame);
    bool CheckPositions(Harness& game, long frame);
    bool CheckHero(Harness& game, long frame);

    std::optional<std::string> fault;
    std::map<std::string, std::size_t, std::less<>> firstObjects; // per scene
    std::set<std::string, std::less<>> seenScenes;
    std::vector<std::size_t> heapMarks; // since the last first visit of a scene
    std::size_t mostObjects = 0;
    std::size_t largestHeap = 0;
    int warnings = 0;
};

// Bytes the program holds on its heap now (ASan's count under ASan, the C library's otherwise).
std::size_t LiveHeapBytes();

} // namespace platform::testing
