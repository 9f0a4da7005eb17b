/*
 * Gives fuzz feeds a disk area and an engine to run their input in. Input bytes can be viewed as
 * text or written over one file in a per-process mirror of the asset folder, which is built once
 * and shared by every PrivateAsset. A headless engine pointed at that mirror then reads the input
 * where an asset would be. Destructors put links back and delete folders, so state on disk does
 * not carry from one input to the next.
 */
#include "FeedSupport.hpp"

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fuzzfeed {

namespace {
// Only makes up a name; callers create the folder. The process id keeps parallel runs apart and
// the shared counter keeps calls apart, so process 41 may get "ellor-fuzz-41-assets-0", then
// "ellor-fuzz-41-scratch-1".
std::filesystem::path ProcessFolder(std::string_view what) {
    static std::atomic<int> counter = 0;
    return std::filesystem::temp_directory_path() / ("ellor-fuzz-" + std::to_string(::getpid()) + "-" +
                                                     std::string(what) + "-" + std::to_string(counter++));
}

// Removes the private asset folder when the process ends normally.
struct PrivateFolder {
    std::filesystem::path path = ProcessFolder("assets");
    PrivateFolder() {
        const std::filesystem::path real = GameAssets();
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            const auto name = entry.path().filename();
            if (entry.is_directory()) {
                std::filesystem::create_directories(path / name);
                for (const auto& inner : std::filesystem::directory_iterator(entry.path())) {
                    std::filesystem::create_symlink(inner.path(), path / name / inner.path().filename());
                }
            } else {
                std::filesystem::create_symlink(entry.path(), path / name);
            }
        }
    }
    ~PrivateFolder() {
        std::error_code ignored;
        // remove_all deletes symbolic links without following them, so the real assets stay.
        std::filesystem::remove_all(path, ignored);
    }
};
} // namespace

std::string_view AsText(Bytes input) {
    // No copy is made: the view is valid only as long as the input's bytes, and no terminating
    // zero is promised.
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

std::filesystem::path GameAssets() {
    return ELLOR_ASSET_DIR;
}

const std::filesystem::path& PrivateAssets() {
    static const PrivateFolder folder;
    return folder.path;
}

PrivateAsset::PrivateAsset(std::filesystem::path path, std::string_view bytes) : relative(std::move(path)) {
    const std::filesystem::path file = PrivateAssets() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::error_code ignored;
    // The link must go before the file is opened, or the write would follow it and overwrite the
    // real asset.
    std::filesystem::remove(file, ignored);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out), "could not write " + file.string());
}

PrivateAsset::~PrivateAsset() {
    const std::filesystem::path file = PrivateAssets() / relative;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (std::filesystem::exists(GameAssets() / relative)) {
        std::filesystem::create_symlink(GameAssets() / relative, file, ignored);
    }
}

ScratchFolder::ScratchFolder() : path(ProcessFolder("scratch")) {
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

HeadlessGame::HeadlessGame(const std::filesystem::path& assets,
                           std::shared_ptr<platform::MemoryPrefStore> prefs)
    : log(std::make_shared<platform::MemoryLogSink>()) {
    platform::EngineConfig config;
    config.assets = assets;
    config.logSink = log;
    config.prefs = prefs ? std::move(prefs) : std::make_shared<platform::MemoryPrefStore>();
    engine = std::make_unique<platform::Engine>(std::move(config));
    engine->Scenes().SetDeterministicLoadFrames(2);
}

bool HeadlessGame::LoadScene(const nlohmann::json& scene, const std::string& name) {
    // The sink also holds earlier lines, so only growth during this call counts as the reason for
    // a refusal.
    const std::size_t before = EngineLog().size();
    const bool loaded = engine->Scenes().SwitchNow(scene, name);
    Require(loaded || EngineLog().size() > before, "a refused scene left no message in the log");
    return loaded;
}

void HeadlessGame::Play() {
    for (int i = 0; i < 3; ++i) {
        engine->Frame(0.02f);
    }
    engine->Frame(0.5f);
}

const nlohmann::json& EmptyScene() {
    static const nlohmann::json scene = {{"format", 1}, {"objects", nlohmann::json::array()}};
    return scene;
}

} // namespace fuzzfeed
