#pragma once
// One number for where a run stands after a frame: the random source's position and, for the active
// scene, every object in order with its active flag, its local pose and its number of children (so
// an object taken up by another, a rider on a platform, changes it too). Two runs that agree frame by
// frame have equal fingerprints; a recording keeps them so a replay finds the first frame it differs.
#include <cstdint>

namespace platform {

class RunContext;
class Scene;

std::uint64_t RunFingerprint(const RunContext& context, const Scene* active);

} // namespace platform
