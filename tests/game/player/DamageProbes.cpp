/*
 * Puts the probe components into the platform's type registry by name and turns each TakeDamage
 * call into one line of the run's hit log, which tests read and may change through the reference
 * Hits returns.
 */
#include "DamageProbes.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"

namespace ellor::testing {

namespace {

template <typename T> bool RegisterTarget(const char* name) {
    return platform::RegisterType<T>(
        name, [](platform::TypeBuilder<T>& type) { type.Operation("TakeDamage", &DamageProbe::TakeDamage); });
}

// Filled in during static initialisation; && stops at the first registration that returns false.
[[maybe_unused]] const bool registered =
    RegisterTarget<TestGrunt>("TestGrunt") && RegisterTarget<TestBoss>("TestBoss") &&
    RegisterTarget<TestChest>("TestChest") && platform::RegisterType<TestStatue>("TestStatue", nullptr);

} // namespace

void DamageProbe::TakeDamage(int damage) {
    Hits(Context()).push_back(TypeName() + ":" + std::to_string(damage) + "@" + Object().name);
}

std::vector<std::string>& Hits(platform::RunContext& run) {
    return run.Static<HitLog>().lines;
}

} // namespace ellor::testing
