#pragma once
// Shows and hides its own object, so buttons can open and close panels from scene data without a
// handler of their own: {"target": {"path": "/Canvas/Options", "type": "Activation"}, "operation": "Show"}.
#include "platform/core/Component.hpp"

namespace platform {

class Activation : public Component {
public:
    void Show();
    void Hide();
    void Toggle();
    void SetActive(bool active);
};

} // namespace platform
