#pragma once
// The values a save writer stores, step by step, as the game stores them: an even step 2g is a
// finish (the opened levels and the level number), an odd step 2g+1 a purchase in the shop (the
// staff list, the equipped staff and the coins). Every value encodes its generation g, so a store
// read back tells which step it holds, and whether its values belong together.
#include "platform/storage/BoolList.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/storage/StoredValue.hpp"
#include "progress/AllStaffSaveData.hpp"
#include "progress/Location.hpp"
#include "progress/StoredStaffs.hpp"

#include <memory>
#include <string>

namespace savesteps {

inline constexpr int kLevelBits = 12;
inline constexpr int kStaffs = 5;
inline constexpr const char* kLevelNumberKey = "CurrentLevelNumber";
inline constexpr const char* kCoinKey = "coin";

inline std::vector<bool> LevelsOf(long generation) {
    std::vector<bool> levels(kLevelBits);
    for (int i = 0; i < kLevelBits; ++i) {
        levels[static_cast<std::size_t>(i)] = (generation >> i & 1) != 0;
    }
    return levels;
}

inline std::string StaffsOf(long generation) {
    ellor::AllStaffSaveData data;
    for (int i = 0; i < kStaffs; ++i) {
        auto staff = std::make_shared<ellor::StaffInfo>();
        staff->staffType = static_cast<ellor::StaffType>(i);
        staff->price = static_cast<int>(generation);
        staff->bought = (generation >> i & 1) != 0;
        data.Staffs.push_back(staff);
    }
    return platform::ToJson(data);
}

// Sets the values of `step` (not flushed).
inline void WriteStep(platform::PrefStore& store, long step) {
    const long generation = step / 2;
    if (step % 2 == 0) {
        store.SetString(ellor::Location::KeyLevels, platform::WriteBoolList(LevelsOf(generation)));
        store.SetInt(kLevelNumberKey, static_cast<int>(generation));
    } else {
        store.SetString(ellor::kAllStaffsKey, StaffsOf(generation));
        store.SetInt(ellor::kEquippedStaffKey, static_cast<int>(generation % kStaffs));
        store.SetInt(kCoinKey, static_cast<int>(generation));
    }
}

struct Held {
    long step = -1;   // -1: nothing stored
    std::string torn; // why the values do not belong together; empty when they do
};

// The step a store holds.
inline Held ReadHeld(const platform::PrefStore& store) {
    const auto levels = platform::ReadStoredString(store, ellor::Location::KeyLevels);
    const auto number = platform::ReadStoredInt(store, kLevelNumberKey);
    const auto staffs = platform::ReadStoredString(store, ellor::kAllStaffsKey);
    const auto equipped = platform::ReadStoredInt(store, ellor::kEquippedStaffKey);
    const auto coins = platform::ReadStoredInt(store, kCoinKey);
    using platform::StoredKind;
    if (levels.kind == StoredKind::Absent && number.kind == StoredKind::Absent &&
        staffs.kind == StoredKind::Absent && equipped.kind == StoredKind::Absent &&
        coins.kind == StoredKind::Absent) {
        return {};
    }
    if (levels.kind != StoredKind::Value || number.kind != StoredKind::Value) {
        return {0, "the finish's values are not all there"};
    }
    const long finish = number.value;
    if (platform::WriteBoolList(LevelsOf(finish)) != levels.value) {
        return {0, "\"Levels\" " + levels.value + " is not generation " + std::to_string(finish) + "'s"};
    }
    if (staffs.kind == StoredKind::Absent && equipped.kind == StoredKind::Absent &&
        coins.kind == StoredKind::Absent) {
        return finish == 0 ? Held{0, ""} : Held{0, "the shop's values are gone after generation 0"};
    }
    if (staffs.kind != StoredKind::Value || equipped.kind != StoredKind::Value ||
        coins.kind != StoredKind::Value) {
        return {0, "the shop's values are not all there"};
    }
    const long shop = coins.value;
    if (staffs.value != StaffsOf(shop) || equipped.value != shop % kStaffs) {
        return {0, "the staffs or the equipped staff are not generation " + std::to_string(shop) + "'s"};
    }
    if (shop != finish && shop != finish - 1) {
        return {0, "a finish of generation " + std::to_string(finish) + " beside a shop of " +
                       std::to_string(shop)};
    }
    return {shop == finish ? 2 * finish + 1 : 2 * finish, ""};
}

} // namespace savesteps
