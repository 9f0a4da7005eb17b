#pragma once
// One staff's entry in the staff list the shop keeps: which staff, its price in coins, and whether
// it has been bought. Entries are held by reference (the shop tells the equipped entry by identity).
#include "platform/storage/RecordJson.hpp"
#include "progress/StaffType.hpp"

namespace ellor {

struct StaffInfo {
    StaffType staffType = StaffType::Poison;
    int price = 0;
    bool bought = false;
};

} // namespace ellor

template <> struct platform::RecordSchema<ellor::StaffInfo> {
    static auto Describe() {
        return platform::RecordFields<ellor::StaffInfo>()
            .Field("staffType", &ellor::StaffInfo::staffType)
            .Field("price", &ellor::StaffInfo::price)
            .Field("bought", &ellor::StaffInfo::bought);
    }
};
