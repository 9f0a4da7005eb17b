#pragma once
// A component whose operations write what they were called with into the run's list, for checking
// scene-bound calls: "<label>:<operation>[:<argument>]".
#include "platform/core/Component.hpp"
#include "platform/core/RunContext.hpp"

#include <string>
#include <vector>

namespace platform::testing {

struct UiProbeLog {
    std::vector<std::string> lines;
};

class UiProbe : public Component {
public:
    std::string label = "probe";

    void Hit() { Note("Hit"); }
    void Say(const std::string& what) { Note("Say:" + what); }
    void Count(int n) { Note("Count:" + std::to_string(n)); }
    void Amount(float v);
    void Flag(bool on) { Note(std::string("Flag:") + (on ? "True" : "False")); }
    // Fails as a call on a missing reference does.
    void Fail();

    void Note(const std::string& what) { Context().Static<UiProbeLog>().lines.push_back(label + ":" + what); }
};

std::vector<std::string>& UiProbeLines(RunContext& context);

} // namespace platform::testing
