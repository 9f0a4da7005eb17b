#include "progress/StaffInfo.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

// Scene data sets lists of entries too (the shop's default list).
PLATFORM_REGISTER_RECORD(StaffInfo, record) {
    record.Field("staffType", &StaffInfo::staffType)
        .Field("price", &StaffInfo::price)
        .Field("bought", &StaffInfo::bought);
}

} // namespace ellor
