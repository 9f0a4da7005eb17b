/*
 * Runs each list whose name matches, in stored order, and warns when none does.
 */
#include "platform/ui/EventRelay.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/SceneObject.hpp"

namespace platform {

void EventRelay::Relay(const std::string& name) {
    bool found = false;
    for (const RelayCalls& relay : relays) {
        if (relay.name == name) {
            found = true;
            relay.calls.Invoke(*this, "relay " + name);
        }
    }
    if (!found) {
        // The key joins object path and name, so each missing name is reported separately for each
        // object.
        Logger().WarningOnce("EventRelay|" + Object().Path() + "|" + name,
                             "EventRelay on " + Object().Path() + " has no relay \"" + name + "\"");
    }
}

} // namespace platform
