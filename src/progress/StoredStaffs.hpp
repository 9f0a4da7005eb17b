#pragma once
// The staff records as stored: the staff list under "AllStaffs" (the JSON text of
// AllStaffSaveData) and, under "Staff", the position in that list of the equipped staff. The shop
// and the hero's StaffController read both through these two functions, so the staff the shop
// shows as equipped is the staff the hero carries. Stored values that cannot be used fall back to
// their defaults, each said in one engine-log line; nothing stored is changed by reading.
#include "progress/StaffInfo.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class RunContext;
} // namespace platform

namespace ellor {

using StaffList = std::vector<std::shared_ptr<StaffInfo>>;

inline constexpr std::string_view kAllStaffsKey = "AllStaffs";
inline constexpr std::string_view kEquippedStaffKey = "Staff";

// Fresh copies of `defaults` when nothing is stored or the stored text is not a staff list;
// otherwise the stored entries in their order (never removed, reordered or merged), then a copy of
// every default whose staff type they lack, in the defaults' order.
StaffList ReadStaffList(platform::RunContext& run, const std::vector<StaffInfo>& defaults);

// The position in `staffs` of the equipped staff. The stored "Staff" when it is a bought entry of
// the list; else (and when nothing is stored) the position given by `defaultStaff`'s number when
// that entry is bought; else the first bought entry. None when no entry is bought.
std::optional<std::size_t> ResolveEquippedStaff(platform::RunContext& run, const StaffList& staffs,
                                                StaffType defaultStaff);

} // namespace ellor
