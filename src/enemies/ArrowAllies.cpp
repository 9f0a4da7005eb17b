/*
 * Hands out the one table kept per run, so all callers share its rows.
 */
#include "enemies/ArrowAllies.hpp"

#include "platform/core/RunContext.hpp"

namespace ellor {

ArrowAllies& ArrowAllies::Of(platform::RunContext& run) {
    return run.Static<ArrowAllies>();
}

} // namespace ellor
