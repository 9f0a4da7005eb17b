/*
 * Puts new content in a sibling staging file, syncs it, then renames it over the target, so the
 * target's name goes from old content to new in one step. WriteFileAtomically runs these halves in
 * that order and stops before the rename if writing fails. POSIX builds use raw descriptors
 * because fsync is needed on both the file and its directory; other builds use a stream and
 * std::filesystem.
 */
#include "platform/storage/AtomicFile.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#define ELLOR_POSIX_FILES 1
#include <fcntl.h>
#include <unistd.h>
#else
#include <fstream>
#endif

namespace platform {

namespace {

// The error number comes in by value, so errno is captured at the call, before the string building
// here can change it.
std::string Describe(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

#ifdef ELLOR_POSIX_FILES

// Closes its descriptor on every path out; Close() reports the error a plain close would lose.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    ~FileDescriptor() {
        // A failed open and a finished Close() both leave -1, so neither is closed here.
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // A copy would close the same descriptor number twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    bool Valid() const { return fd >= 0; }
    bool Close() {
        int result = ::close(fd);
        // Cleared even when close fails: the number may already belong to another open file, so
        // the destructor must not close it again.
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    // write may accept fewer bytes than asked. With 10 bytes left and 4 accepted, the next call
    // starts 4 bytes further on with 6 left.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncDirectory(const std::filesystem::path& directory, std::string& error) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) {
        error = Describe("cannot open directory", directory, errno);
        return false;
    }
    if (::fsync(dir.Get()) != 0) {
        error = Describe("cannot sync directory", directory, errno);
        return false;
    }
    return true;
}

#endif

} // namespace

std::filesystem::path StagingPathFor(const std::filesystem::path& file) {
    std::filesystem::path staging = file;
    // += extends the file name itself, so the staging file stays in the target's directory and the
    // rename does not have to cross file systems.
    staging += ".tmp";
    return staging;
}

#ifdef ELLOR_POSIX_FILES

bool WriteFileDurably(const std::filesystem::path& file, std::string_view text, std::string& error) {
    FileDescriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.Valid()) {
        error = Describe("cannot create", file, errno);
        return false;
    }
    if (!WriteAll(out.Get(), text)) {
        error = Describe("cannot write", file, errno);
        return false;
    }
    if (::fsync(out.Get()) != 0) {
        error = Describe("cannot sync", file, errno);
        return false;
    }
    // Closed explicitly, because the destructor would drop an error that close reports.
    if (!out.Close()) {
        error = Describe("cannot close", file, errno);
        return false;
    }
    return true;
}

bool ReplaceFileDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = Describe("cannot rename", from, errno) + " (to " + to.string() + ")";
        return false;
    }
    std::filesystem::path directory = to.parent_path();
    // A bare name such as "prefs.json" has an empty parent path, which cannot be opened, so "."
    // stands for it.
    return SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory, error);
}

#else

// Without POSIX calls the stream flush is the best the standard library offers; rename replaces.
bool WriteFileDurably(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    // A failed open, write or flush leaves the stream in a failed state, so one check after the
    // flush covers all three.
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool ReplaceFileDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error) {
    std::error_code code;
    std::filesystem::rename(from, to, code);
    if (code) {
        error = "cannot rename " + from.string() + " to " + to.string() + ": " + code.message();
        return false;
    }
    return true;
}

#endif

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::filesystem::path staging = StagingPathFor(file);
    if (!WriteFileDurably(staging, text, error)) {
        // The cleanup has its own error code, so `error` keeps the reason the write failed.
        std::error_code ignored;
        std::filesystem::remove(staging, ignored);
        return false;
    }
    return ReplaceFileDurably(staging, file, error);
}

} // namespace platform
