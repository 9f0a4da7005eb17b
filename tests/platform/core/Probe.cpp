/*
 * Makes Probe known to scene data under the name "Probe", with its settable fields and the
 * operations callable by name, and picks lines out of the run's probe log.
 */
#include "Probe.hpp"

#include "platform/core/Register.hpp"

namespace platform::testing {

namespace {
// Registration happens while this constant is initialised; its value isn't read.
[[maybe_unused]] const bool registered = RegisterType<Probe>("Probe", [](TypeBuilder<Probe>& t) {
    t.Field("label", &Probe::label)
        .Field("counter", &Probe::counter)
        .Field("value", &Probe::value)
        .Field("target", &Probe::target)
        .Field("other", &Probe::other)
        .Operation("Count", &Probe::Count)
        .Operation("Add", &Probe::Add)
        .Operation("UseTarget", &Probe::UseTarget);
});
} // namespace

std::vector<std::string> ProbeLines(RunContext& context, const std::string& what) {
    std::vector<std::string> out;
    for (const auto& line : context.Static<ProbeLog>().lines) {
        // Matches label and event alike.
        if (what.empty() || line.find(what) != std::string::npos) {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace platform::testing
