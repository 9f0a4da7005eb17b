#pragma once
// The level progress store: which levels are opened and which one is being played, kept in the
// preference store between runs. One shared data object for the run, found by the name
// "Locations". Level n is played in build index n; 0 follows the last level.
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct StoredInt;
}

namespace ellor {

class Location {
public:
    static constexpr std::string_view KeyLevels = "Levels";
    static constexpr std::string_view KeyCurrentLevelNumber = "CurrentLevelNumber";

    int LevelsCount = 16;     // entries of a fresh opened-levels list; set per asset
    int AvailableLevels = 16; // levels that exist and can be played; set per asset

    // The run's one "Locations" object (throws the engine's LoadError when the asset is missing).
    static Location& Instance();

    int CurrentLevelNumber() const { return currentLevelNumber; }
    void SetCurrentLevelNumber(int number) { currentLevelNumber = number; }
    // Entry i is true when level i + 1 is opened.
    const std::vector<bool>& Levels() const { return levels; }
    void SetLevels(std::vector<bool> opened) { levels = std::move(opened); }

    // Replaces both values from the preference store.
    void Load();
    // Writes both values to the preference store and flushes it.
    void Save();
    // After a finish has raised the level number: opens the next level when the last opened one
    // was just finished and another exists, or wraps to 0 after the last level; then saves.
    void CheckCurrentLevel();

private:
    int StoredLevelNumber(const platform::StoredInt& stored) const;
    std::vector<bool> StoredLevels(const platform::StoredInt& storedLevelNumber) const;
    std::size_t ListLength() const;

    int currentLevelNumber = 0;
    std::vector<bool> levels;
};

} // namespace ellor
