#pragma once
// Named lists of scene-bound calls, run by name. Clip events reach only the components of the
// animator's own object; a relay beside the animator carries them on to other objects:
//
//   {"type": "EventRelay", "relays": [
//       {"name": "OpenGate", "calls": [{"target": "/Gate", "operation": "Open"}]}]}
//
// and the clip's event {"t": 0.4, "name": "Relay", "arg": "OpenGate"} runs that list. Each list is
// an EventList (EventList.hpp): checked when the scene loads, each call guarded. A name no relay
// carries is logged once and runs nothing.
#include "platform/core/Component.hpp"
#include "platform/ui/EventList.hpp"

#include <string>
#include <vector>

namespace platform {

struct RelayCalls {
    std::string name;
    EventList calls;
};

class EventRelay : public Component {
public:
    std::vector<RelayCalls> relays;

    // Runs every list of that name, in order.
    void Relay(const std::string& name);
};

} // namespace platform
