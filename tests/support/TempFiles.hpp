#pragma once
// A fresh folder for one test, removed with everything in it afterwards, and small file helpers.
// Header only, so test binaries that link no engine library can use it too.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace platform::testing {

class TempDir {
public:
    TempDir() {
        std::random_device seed;
        for (;;) {
            path = std::filesystem::temp_directory_path() / ("ellor-test-" + std::to_string(seed()));
            if (std::filesystem::create_directory(path)) {
                break;
            }
        }
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

// Writes the file, making its folder when needed.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace platform::testing
