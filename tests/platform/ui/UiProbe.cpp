/*
 * Registers the probe component under the names scenes use and gives access to the run's list,
 * where its operations leave their lines for tests to compare.
 */
#include "UiProbe.hpp"

#include "platform/base/Error.hpp"
#include "platform/base/Format.hpp"
#include "platform/core/Register.hpp"

namespace platform::testing {

namespace {
// Filled in during static initialisation; scene JSON refers to the operations by these strings.
[[maybe_unused]] const bool registered = RegisterType<UiProbe>("UiProbe", [](TypeBuilder<UiProbe>& t) {
    t.Field("label", &UiProbe::label)
        .Operation("Hit", &UiProbe::Hit)
        .Operation("Say", &UiProbe::Say)
        .Operation("Count", &UiProbe::Count)
        .Operation("Amount", &UiProbe::Amount)
        .Operation("Flag", &UiProbe::Flag)
        .Operation("Fail", &UiProbe::Fail);
});
} // namespace

// ToText gives "0.5" where std::to_string would give "0.500000"; tests compare the short form.
void UiProbe::Amount(float v) {
    Note("Amount:" + ToText(v));
}

void UiProbe::Fail() {
    throw MissingReference("probe reference is empty");
}

// A reference, so that tests can clear the list between clicks.
std::vector<std::string>& UiProbeLines(RunContext& context) {
    return context.Static<UiProbeLog>().lines;
}

} // namespace platform::testing
