#pragma once
// A component that writes every callback it gets into the run's probe log, for lifecycle tests.
#include "platform/core/Component.hpp"
#include "platform/core/RunContext.hpp"

#include <string>
#include <vector>

namespace platform::testing {

struct ProbeLog {
    std::vector<std::string> lines;
};

class Probe : public Component {
public:
    std::string label = "probe";
    int counter = 0;
    float value = 0;
    Ref<SceneObject> target;
    Ref<Probe> other;

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnFirstTick() override { Note("first"); }
    void OnPhysicsTick() override { Note("physics"); }
    void OnFrameTick() override { Note("frame"); }
    void OnLateTick() override { Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Count() { ++counter; }
    void Add(int amount) { counter += amount; }
    void UseTarget() {
        target->name = "used";
        Note("after-target");
    }

    void Note(const std::string& what) { Context().Static<ProbeLog>().lines.push_back(label + ":" + what); }
};

// Probe lines, in order, that contain `what`.
std::vector<std::string> ProbeLines(RunContext& context, const std::string& what = {});

} // namespace platform::testing
