#pragma once
// Shared pieces of the SDL backend's tests: a throw-away folder and small file helpers.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace backend_test {

class TempDir {
public:
    TempDir() {
        std::random_device seed;
        for (;;) {
            path = std::filesystem::temp_directory_path() / ("ellor-backend-" + std::to_string(seed()));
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

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace backend_test
