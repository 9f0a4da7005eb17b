/*
 * Rebuilds the staff list and the equipped position from the preference store, tolerating absent
 * or unusable values. The list is read first, because the position only has meaning against it. A
 * refused position falls back to the default staff's number, then to the first bought entry, then
 * to no position at all. Problems are logged as warnings, and neither function writes to the
 * store.
 */
#include "progress/StoredStaffs.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/storage/StoredValue.hpp"
#include "progress/AllStaffSaveData.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace ellor {

namespace {

// Indexed by the enum's number, so the order must match StaffType; at() throws for a number
// outside the table.
constexpr std::array<const char*, kStaffCount> kStaffNames = {"Poison", "Ice", "Wind", "Fire", "Abyss"};

std::string StaffName(StaffType type) {
    return kStaffNames.at(static_cast<std::size_t>(type));
}

bool Usable(const StaffList& staffs, long long position) {
    // The range is tested before the entry is touched, so a negative or too large position never
    // reaches the index.
    return position >= 0 && position < static_cast<long long>(staffs.size()) &&
           staffs[static_cast<std::size_t>(position)]->bought;
}

std::optional<std::size_t> Fallback(const StaffList& staffs, StaffType defaultStaff) {
    // The default staff's number is used directly as a list position, without searching for its
    // type. With Poison (0) as default and bought flags false, false, true, position 0 fails and
    // the search below returns 2.
    if (const int position = static_cast<int>(defaultStaff); Usable(staffs, position)) {
        return static_cast<std::size_t>(position);
    }
    const auto firstBought =
        std::find_if(staffs.begin(), staffs.end(), [](const auto& s) { return s->bought; });
    if (firstBought == staffs.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(firstBought - staffs.begin());
}

// Why a stored index is not used.
std::string Refusal(const StaffList& staffs, const platform::StoredInt& stored) {
    // The type is checked first, since only a number can be compared with the list. The last
    // message relies on the caller having found the position unusable: being in range, it can only
    // be unbought. In a list of 5, a stored 5 is outside, while a stored 3 can only be refused as
    // not bought.
    if (stored.kind == platform::StoredKind::OtherType) {
        return "the stored \"Staff\" is not a number";
    }
    const std::string index = "the stored \"Staff\" " + std::to_string(stored.value);
    if (stored.value < 0 || stored.value >= static_cast<int>(staffs.size())) {
        return index + " is outside the saved list of " + std::to_string(staffs.size());
    }
    return index + " names the " + StaffName(staffs[static_cast<std::size_t>(stored.value)]->staffType) +
           " staff, which is not bought";
}

} // namespace

StaffList ReadStaffList(platform::RunContext& run, const std::vector<StaffInfo>& defaults) {
    const auto copies = [&] {
        StaffList list;
        for (const StaffInfo& d : defaults) {
            // Entries are copied so that a later purchase does not alter the defaults.
            list.push_back(std::make_shared<StaffInfo>(d));
        }
        return list;
    };
    AllStaffSaveData saved;
    saved.Staffs = copies();
    const platform::StoredString stored = platform::ReadStoredString(run.Prefs(), kAllStaffsKey);
    // An absent key is a normal fresh store: the prefilled defaults stand and nothing is logged.
    const bool readable = stored.kind == platform::StoredKind::Absent ||
                          (stored.kind == platform::StoredKind::Value && saved.Read(stored.value));
    if (!readable) {
        run.log.Warning(std::string("staff: the stored \"AllStaffs\" is not a staff list; ") +
                        (defaults.empty()
                             ? "it is read as an empty list"
                             : "the default list of " + std::to_string(defaults.size()) + " staffs is used"));
    }
    StaffList staffs = std::move(saved.Staffs);
    // Staffs missing from the saved list are appended, never inserted, so stored positions keep
    // their meaning: a saved list of 3 gains positions 3 and 4, and a stored 2 still names the
    // same entry.
    for (const StaffInfo& d : defaults) {
        const bool present = std::any_of(staffs.begin(), staffs.end(),
                                         [&](const auto& s) { return s->staffType == d.staffType; });
        if (!present) {
            staffs.push_back(std::make_shared<StaffInfo>(d));
        }
    }
    return staffs;
}

std::optional<std::size_t> ResolveEquippedStaff(platform::RunContext& run, const StaffList& staffs,
                                                StaffType defaultStaff) {
    const platform::StoredInt stored = platform::ReadStoredInt(run.Prefs(), kEquippedStaffKey);
    if (stored.kind == platform::StoredKind::Value && Usable(staffs, stored.value)) {
        return static_cast<std::size_t>(stored.value);
    }
    const std::optional<std::size_t> fallback = Fallback(staffs, defaultStaff);
    // Only a value that exists and was refused is worth a warning; an absent one takes the
    // fallback silently.
    if (stored.kind != platform::StoredKind::Absent) {
        const std::string equipped = fallback ? "the " + StaffName(staffs[*fallback]->staffType) +
                                                    " staff at " + std::to_string(*fallback)
                                              : "the default " + StaffName(defaultStaff) + " staff";
        run.log.Warning("staff: " + Refusal(staffs, stored) + "; " + equipped + " is equipped");
    }
    return fallback;
}

} // namespace ellor
