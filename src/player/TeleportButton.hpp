#pragma once
// A button that puts the hero at the level's finish (a development shortcut placed in scenes).
#include "platform/core/Component.hpp"

namespace ellor {

class TeleportButton : public platform::Component {
private:
    void OnCreated() override;
};

} // namespace ellor
