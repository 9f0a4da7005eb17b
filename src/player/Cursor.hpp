#pragma once
// Keeps the system pointer shown: every frame it asks the display to show it, whatever hid it.
#include "platform/core/Component.hpp"

namespace ellor {

class Cursor final : public platform::Component {
private:
    void OnFrameTick() override;
};

} // namespace ellor
