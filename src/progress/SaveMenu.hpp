#pragma once
// Holds a list of the menu's components for the scene's own bookkeeping; it does nothing itself.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

#include <vector>

namespace ellor {

class SaveMenu : public platform::Component {
public:
    std::vector<platform::Ref<platform::Component>> _stufScripts; // set per scene object
};

} // namespace ellor
