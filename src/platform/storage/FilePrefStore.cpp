/*
 * Loads preferences from one file at construction and writes them all back on Flush. Load reads
 * the file whole and parses it into `values`; if either step fails, SetAside moves the file away,
 * so a later Flush finds the name free. Flush relies on the `dirty` flag that the base class
 * setters raise.
 */
#include "platform/storage/FilePrefStore.hpp"

#include "platform/base/Log.hpp"
#include "platform/storage/AtomicFile.hpp"
#include "platform/storage/FileAside.hpp"
#include "platform/storage/PrefFileFormat.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

bool ReadWholeFile(const std::filesystem::path& file, std::string& text) {
    std::error_code code;
    // Directories and other special files are refused before a stream is opened on them.
    if (!std::filesystem::is_regular_file(file, code)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return false;
    }
    text = std::move(content).str();
    return true;
}

} // namespace

FilePrefStore::FilePrefStore(const std::filesystem::path& directory, Log& logTo, const std::string& fileName)
    : file(directory / fileName), log(logTo) {
    Load();
}

void FilePrefStore::Load() {
    std::error_code code;
    // The link itself is examined, so a dangling link is not taken for a first run; it fails to
    // read and is set aside.
    auto status = std::filesystem::symlink_status(file, code);
    if (!std::filesystem::exists(status)) {
        return;
    }
    std::string text;
    if (!ReadWholeFile(file, text)) {
        SetAside("it cannot be read");
        return;
    }
    std::string error;
    // A refused file leaves `values` untouched, hence still empty.
    if (!ReadPrefFile(text, values, error)) {
        SetAside(error);
    }
}

void FilePrefStore::SetAside(const std::string& reason) {
    std::filesystem::path aside;
    std::string error;
    if (!MoveFileAside(file, aside, error)) {
        log.Warning("preference file " + file.string() + " is unusable (" + reason +
                    ") and could not be moved to " + aside.string() + " (" + error +
                    "); starting with empty preferences");
        return;
    }
    log.Warning("preference file " + file.string() + " is unusable (" + reason + "); moved it to " +
                aside.string() + " and started with empty preferences");
}

bool FilePrefStore::Flush() {
    if (!dirty) {
        return true;
    }
    std::error_code code;
    // The code is not checked; if the folder is still missing, the write below fails and reports
    // it.
    std::filesystem::create_directories(file.parent_path(), code);
    std::string error;
    const bool written = WriteFileAtomically(file, WritePrefFile(values), error);
    if (!streak.Record(log, file, written, error)) {
        return false;
    }
    // Reached only after Record returns true; until then the values stay due for the next Flush.
    dirty = false;
    return true;
}

} // namespace platform
