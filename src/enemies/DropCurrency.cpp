/*
 * Registers the loot row as a record, exposing its label, pickup and weight by name.
 */
#include "enemies/DropCurrency.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER_RECORD(DropCurrency, record) {
    record.Field("name", &DropCurrency::name)
        .Field("item", &DropCurrency::item)
        .Field("dropRarity", &DropCurrency::dropRarity);
}

} // namespace ellor
