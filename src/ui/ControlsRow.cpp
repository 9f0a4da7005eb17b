/*
 * Registers the fields of one panel row by name: the action id and the three text labels.
 */
#include "ui/ControlsRow.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Text.hpp"

namespace ellor {

PLATFORM_REGISTER_RECORD(ControlsRow, record) {
    record.Field("action", &ControlsRow::action)
        .Field("label", &ControlsRow::label)
        .Field("key", &ControlsRow::key)
        .Field("pad", &ControlsRow::pad);
}

} // namespace ellor
