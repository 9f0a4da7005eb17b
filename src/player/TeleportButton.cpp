#include "player/TeleportButton.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "player/PlayerController.hpp"

namespace ellor {

PLATFORM_REGISTER(TeleportButton, type) {
    (void)type; // no fields or operations: it listens to its own button
}

void TeleportButton::OnCreated() {
    GetComponent<platform::Button>()->AddListener(
        [this] { GetScene().FindFirst<PlayerController>()->TeleportToFinish(); });
}

} // namespace ellor
