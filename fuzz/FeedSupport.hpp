#pragma once
// What the feeds share: the bytes as text, a headless engine on the game's assets, and a private
// copy of the asset folder where a feed puts the file it reads (the rest links to the real assets).
#include "Feeds.hpp"
#include "platform/base/Log.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/storage/MemoryPrefStore.hpp"

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzfeed {

std::string_view AsText(Bytes input);

// The game's asset folder (the build's).
std::filesystem::path GameAssets();

// A folder of this process that mirrors the game's assets through links, one level deep in each
// folder, so a feed can add or replace a file of its own. Made on first use, removed at exit.
const std::filesystem::path& PrivateAssets();
// `bytes` as the file `relative` of PrivateAssets() while the object lives; afterwards the real
// asset is linked there again (or nothing is, for a file of the feed's own), so no feed sees
// another's input.
class PrivateAsset {
public:
    PrivateAsset(std::filesystem::path relative, std::string_view bytes);
    ~PrivateAsset();
    PrivateAsset(const PrivateAsset&) = delete;
    PrivateAsset& operator=(const PrivateAsset&) = delete;

private:
    std::filesystem::path relative;
};

// A fresh folder of this process, removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// A headless engine as the game runs it, with its log kept and an in-memory store.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::filesystem::path& assets = GameAssets(),
                          std::shared_ptr<platform::MemoryPrefStore> prefs = nullptr);

    platform::Engine& Engine() { return *engine; }
    platform::RunContext& Context() { return engine->Context(); }
    // Switches to the scene as the scene manager does for a file it has read. A refusal must say
    // why in the engine log.
    bool LoadScene(const nlohmann::json& scene, const std::string& name);
    // A few short frames and one long one (physics runs several steps in it).
    void Play();
    std::vector<std::string> EngineLog() const { return log->Lines(platform::LogChannel::Engine); }

private:
    std::shared_ptr<platform::MemoryLogSink> log;
    std::unique_ptr<platform::Engine> engine;
};

// The feeds' own scratch scene: nothing in it but what the feed adds.
const nlohmann::json& EmptyScene();

} // namespace fuzzfeed
