/*
 * Registers one component list for scene data, with no behaviour.
 */
#include "progress/SaveMenu.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(SaveMenu, type) {
    type.Field("_stufScripts", &SaveMenu::_stufScripts);
}

} // namespace ellor
