/*
 * Keeps the list of opened levels and the current level number in one record, reached through
 * Instance. Load fills both from the preferences, replacing what cannot be used. CheckCurrentLevel
 * opens the next level or resets the number after the last one, then saves. Level n sits at index
 * n - 1 of the list. Save writes whatever the record holds, so Load has to run before a change is
 * saved.
 */
#include "progress/Location.hpp"

#include "platform/base/Format.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/storage/BoolList.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/storage/StoredValue.hpp"

#include <algorithm>

namespace ellor {

namespace {
constexpr int kDefaultLevelNumber = 1;

platform::RunContext& Run() {
    return platform::RunContext::Current();
}
} // namespace

PLATFORM_REGISTER_RECORD(Location, type) {
    type.Field("LevelsCount", &Location::LevelsCount).Field("AvailableLevels", &Location::AvailableLevels);
}

// Returns the data asset itself, so callers change the level number in place on this record.
Location& Location::Instance() {
    return *Run().Assets().LoadData<Location>("Locations");
}

void Location::Load() {
    platform::RunContext& run = Run();
    run.log.Game("<color=blue>--- Load ---</color>");
    // Read once and handed on raw, because rebuilding a damaged list needs the number as stored,
    // before it is replaced by a default. Repaired values stay in memory until the next Save.
    const platform::StoredInt storedNumber = platform::ReadStoredInt(run.Prefs(), KeyCurrentLevelNumber);
    levels = StoredLevels(storedNumber);
    currentLevelNumber = StoredLevelNumber(storedNumber);
}

void Location::Save() {
    platform::RunContext& run = Run();
    run.log.Game("<color=blue>--- Save ---</color>");
    const std::string text = platform::WriteBoolList(levels);
    run.log.Game(text);
    platform::PrefStore& prefs = run.Prefs();
    prefs.SetString(KeyLevels, text);
    prefs.SetInt(KeyCurrentLevelNumber, currentLevelNumber);
    // Flushed once after both keys are set, so the list and the number are written out together.
    prefs.Flush();
}

// Expects the current number to have moved on already to the level that should open. With levels 1
// and 2 open and the number at 3, it opens index 2, which is level 3.
void Location::CheckCurrentLevel() {
    platform::Log& log = Run().log;
    log.Game("<color=yellow>--- CheckCurrentLevel ---</color>");
    const auto lastTrue = std::find(levels.rbegin(), levels.rend(), true);
    // The distance from the reverse iterator to rend is the index plus one: for true, true, false
    // it is 2, so last is 1. With no open level last is -1 and next is 0.
    const int last = lastTrue == levels.rend() ? -1 : static_cast<int>(levels.rend() - lastTrue) - 1;
    const int next = last + 1;
    const bool isLastOpenedLevel = next <= currentLevelNumber;
    log.Game(platform::Format("indexLastOpenedLevel = {0}", last));
    log.Game(platform::Format("numberLastOpenedLevel = {0}", next));
    log.Game(platform::Format("CurrentLevelNumber = {0}", currentLevelNumber));
    log.Game(platform::Format("isLastOpenedLevel = {0}", isLastOpenedLevel));
    log.Game(platform::Format("nextLevelIndex = {0}", next));

    // Opens one level at a time: the number must be exactly one past the last open level. With
    // last at 1, number 3 opens a level, while 2 (a replay) and 5 (a jump) open none.
    if (isLastOpenedLevel && next < AvailableLevels && currentLevelNumber == last + 2) {
        // The list may be shorter than the number of available levels, so it grows before the
        // write.
        if (static_cast<std::size_t>(next) >= levels.size()) {
            levels.resize(static_cast<std::size_t>(next) + 1, false);
        }
        levels[static_cast<std::size_t>(next)] = true;
    } else if (currentLevelNumber == AvailableLevels + 1) {
        // With 10 levels, number 11 becomes 0, the value that StoredLevels takes to mean that all
        // levels were finished.
        currentLevelNumber = 0;
    }
    Save();
}

// Room for every level that exists, even when the asset's fresh-list length is set shorter.
std::size_t Location::ListLength() const {
    // The 1 keeps the list from being empty, which StoredLevels relies on when it opens the first
    // entry.
    return static_cast<std::size_t>(std::max({LevelsCount, AvailableLevels, 1}));
}

// 1 when absent; a value of another type, or outside 0 … AvailableLevels (0 follows the last
// level), also falls back to 1 and is reported once.
int Location::StoredLevelNumber(const platform::StoredInt& stored) const {
    platform::RunContext& run = Run();
    if (stored.kind == platform::StoredKind::Absent) {
        return kDefaultLevelNumber;
    }
    if (stored.kind == platform::StoredKind::Value && stored.value >= 0 && stored.value <= AvailableLevels) {
        return stored.value;
    }
    const std::string what = stored.kind == platform::StoredKind::Value ? std::to_string(stored.value)
                                                                        : std::string("not a number");
    // Keyed by the rejected value, so repeated loads of the same value do not repeat the warning.
    run.log.WarningOnce("progress:CurrentLevelNumber:" + what,
                        "progress: stored \"CurrentLevelNumber\" (" + what +
                            ") is not a level number from 0 to " + std::to_string(AvailableLevels) +
                            "; level 1 is used");
    return kDefaultLevelNumber;
}

std::vector<bool> Location::StoredLevels(const platform::StoredInt& storedLevelNumber) const {
    platform::RunContext& run = Run();
    const platform::StoredString stored = platform::ReadStoredString(run.Prefs(), KeyLevels);
    run.log.Game(stored.value);
    const platform::BoolListRead read = platform::ReadBoolList(stored.value);

    // Only a wrong type or malformed text leads to a rebuild; a readable list is kept, even if it
    // disagrees with the level number.
    if (stored.kind == platform::StoredKind::OtherType ||
        read.kind == platform::BoolListRead::Kind::Malformed) {
        // Unreadable text must not cost the player's progress: every level up to the stored level
        // number is open (all of them after the last level was finished, only level 1 without one).
        const int available = std::max(AvailableLevels, 1);
        const int number = storedLevelNumber.kind == platform::StoredKind::Value ? storedLevelNumber.value
                                                                                 : kDefaultLevelNumber;
        // With 10 levels, number 4 opens four, 25 opens all ten and -3 opens one. The upper bound
        // is at least 1, as clamp needs its bounds in order. ListLength is never below this count,
        // so the fill below stays inside the list.
        const int opened = number == 0 ? available : std::clamp(number, 1, available);
        std::vector<bool> rebuilt(ListLength(), false);
        std::fill_n(rebuilt.begin(), opened, true);
        const std::string shown =
            stored.kind == platform::StoredKind::OtherType ? "not a text" : stored.value;
        run.log.WarningOnce("progress:Levels:" + shown, "progress: stored \"Levels\" (" + shown +
                                                            ") is not a list of booleans; levels 1 to " +
                                                            std::to_string(opened) +
                                                            " are opened from the stored level number");
        return rebuilt;
    }
    // A list without entries is treated as a new game, with only level 1 open.
    if (read.values.empty()) {
        std::vector<bool> fresh(ListLength(), false);
        fresh[0] = true;
        return fresh;
    }
    // A list saved when fewer levels existed: the levels added since start closed.
    std::vector<bool> padded = read.values;
    // Only ever lengthened: 8 saved entries become 10 when ListLength is 10, while a longer saved
    // list keeps all its entries.
    if (padded.size() < ListLength()) {
        padded.resize(ListLength(), false);
    }
    return padded;
}

} // namespace ellor
