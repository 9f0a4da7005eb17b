#include "enemies/SnailBullet.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(SnailBullet, type) {
    (void)type; // a marker: no fields or operations
}

} // namespace ellor
