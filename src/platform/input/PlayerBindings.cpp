/*
 * Keeps the project's bindings and the player's entries as two separate layers and hands their
 * overlay to the input state. Every change to a layer ends in Apply, which rebuilds the result
 * from both. Open chooses the file that Save writes; until then Save succeeds without writing.
 */
#include "platform/input/PlayerBindings.hpp"

#include "platform/base/Log.hpp"
#include "platform/input/InputDataFile.hpp"
#include "platform/input/InputState.hpp"
#include "platform/storage/AtomicFile.hpp"
#include "platform/storage/FileAside.hpp"

#include <system_error>

namespace platform {

PlayerBindings::PlayerBindings(InputState& input, Log& log) : input(input), log(log) {}

void PlayerBindings::SetDefaults(InputBindings project) {
    defaults = std::move(project);
    Apply();
}

const InputBindings& PlayerBindings::Current() const {
    return input.Bindings();
}

void PlayerBindings::SetEntries(InputBindings playerEntries) {
    entries = std::move(playerEntries);
    Apply();
}

bool PlayerBindings::Open(std::filesystem::path path) {
    // Remembered even when nothing can be read from it, so a later Save can create the file.
    file = std::move(path);
    // Cleared first, so each early return below leaves just the defaults in force.
    SetEntries({});
    std::error_code code;
    const auto status = std::filesystem::status(*file, code);
    if (!std::filesystem::exists(status)) {
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        log.Warning("player bindings " + file->string() + " is not a file; kept the game's bindings");
        return false;
    }
    try {
        SetEntries(ReadInputDataFile(
            *file, [](const nlohmann::json& doc) { return InputBindings::EntriesFromJson(doc); }));
    } catch (const std::exception& e) {
        SetAside(e.what());
        return false;
    }
    log.Info("player bindings read from " + file->string());
    return true;
}

// Needs file to be set. Save writes to the same path, so moving the bad file away keeps the next
// Save from replacing it.
void PlayerBindings::SetAside(const std::string& reason) {
    std::filesystem::path aside;
    std::string error;
    const std::string what = "player bindings " + file->string() + " ignored (" + reason + ")";
    if (MoveFileAside(*file, aside, error)) {
        log.Warning(what + "; moved it to " + aside.string() + " and kept the game's bindings");
    } else {
        log.Warning(what + " and could not move it to " + aside.string() + " (" + error +
                    "); kept the game's bindings");
    }
}

void PlayerBindings::SetVirtualKey(Key key, VirtualKeyBinding binding) {
    entries.SetVirtualKey(key, std::move(binding));
    Apply();
}

void PlayerBindings::RestoreDefaults() {
    SetEntries({});
}

bool PlayerBindings::Save() {
    if (!file) {
        return true;
    }
    std::error_code code;
    std::filesystem::create_directories(file->parent_path(), code);
    std::string error;
    // Just the player's layer is written, so later changes to the project's bindings still show
    // through.
    const bool written = WriteFileAtomically(*file, entries.ToJson().dump(2) + "\n", error);
    return streak.Record(log, *file, written, error);
}

void PlayerBindings::Apply() {
    // Starts from a fresh copy of the defaults, so a dropped entry uncovers the default beneath
    // it.
    InputBindings current = defaults;
    current.Overlay(entries);
    input.SetBindings(std::move(current));
}

} // namespace platform
