/*
 * Starts a boss encounter when an object tagged "Player" enters: it activates the boss and the
 * optional wall, then disables the sibling box so that the area does not fire again.
 */
#include "enemies/BossTrigger.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/BoxCollider.hpp"

namespace ellor {

PLATFORM_REGISTER(BossTrigger, type) {
    type.Field("_boss", &BossTrigger::_boss).Field("_bossBackWall", &BossTrigger::_bossBackWall);
}

void BossTrigger::OnFirstTick() {
    _col = GetComponent<platform::BoxCollider>();
}

void BossTrigger::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    _boss->SetActive(true);
    if (_bossBackWall) {
        _bossBackWall->SetActive(true);
    }
    if (_col) {
        _col->SetEnabled(false);
    }
}

} // namespace ellor
