/*
 * Registers the location record's single field so that assets can set it.
 */
#include "progress/Biom.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER_RECORD(Biom, type) {
    type.Field("LocalizationId", &Biom::LocalizationId);
}

} // namespace ellor
