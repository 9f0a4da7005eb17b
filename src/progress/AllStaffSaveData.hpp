#pragma once
// The stored staff list: the JSON text under "AllStaffs", written by the shop and read by the
// equipped staff, e.g. {"Staffs":[{"staffType":0,"price":0,"bought":true}]} (no whitespace; an
// empty list is {"Staffs":[]}). Reading fills a record member by member: absent members keep their
// value, unknown ones are ignored, a present list replaces the old one with fresh entries.
#include "platform/storage/RecordJson.hpp"
#include "progress/StaffInfo.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace ellor {

struct AllStaffSaveData {
    std::vector<std::shared_ptr<StaffInfo>> Staffs;

    // Fills this record from stored text. False, leaving the record as it was, when the text is not
    // a staff list: not a JSON object, "Staffs" not a list, an entry that is not an object, or a
    // staff type outside the five staffs.
    bool Read(std::string_view text);
};

} // namespace ellor

template <> struct platform::RecordSchema<ellor::AllStaffSaveData> {
    static auto Describe() {
        return platform::RecordFields<ellor::AllStaffSaveData>().Field("Staffs",
                                                                       &ellor::AllStaffSaveData::Staffs);
    }
};
