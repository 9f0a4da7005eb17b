/*
 * Checks the whole stored text against the expected shape first and only then lets it overwrite
 * the record.
 */
#include "progress/AllStaffSaveData.hpp"

#include "platform/storage/JsonView.hpp"

#include <cstdint>

namespace ellor {

namespace {

bool IsStaffEntry(platform::JsonView entry) {
    if (!entry.IsObject()) {
        return false;
    }
    const auto type = entry.Member("staffType");
    std::int64_t value = 0;
    // An entry without a type passes; a present one must be an integer from 0 to kStaffCount - 1.
    return !type || (type->ReadInt64(value) && value >= 0 && value < kStaffCount);
}

bool IsStaffList(platform::JsonView root) {
    if (!root.IsObject()) {
        return false;
    }
    const auto staffs = root.Member("Staffs");
    if (!staffs) {
        return true;
    }
    if (!staffs->IsArray()) {
        return false;
    }
    for (std::size_t i = 0; i < staffs->Size(); ++i) {
        if (!IsStaffEntry(staffs->Element(i))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool AllStaffSaveData::Read(std::string_view text) {
    // Starts false, so text whose parsing never reaches the callback is refused.
    bool wellFormed = false;
    platform::ParseJsonText(text, [&](platform::JsonView root) { wellFormed = IsStaffList(root); });
    // The text is parsed a second time here, so that a bad entry late in the list cannot leave the
    // record half filled.
    return wellFormed && platform::FromJsonOverwrite(text, *this);
}

} // namespace ellor
