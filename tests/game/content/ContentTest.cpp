// The content validator: every scene of the build list, every template and every map in assets/
// loads through the real loader, so every component type, field, value kind, reference, button
// handler and animation event is checked against the registry. Broken content fails here.
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/Harness.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using namespace platform::testing;

namespace {
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& dir,
                                              const std::string& extension) {
    std::vector<std::filesystem::path> out;
    if (!std::filesystem::exists(dir)) {
        return out;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            out.push_back(entry.path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}
// Every string under `node` that names art ("art/..."), with the sheet cell ("#cell") cut off.
void CollectArt(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text.rfind("art/", 0) == 0) {
            out.push_back(text.substr(0, text.find('#')));
        }
    } else if (node.is_structured()) {
        for (const auto& item : node) {
            CollectArt(item, out);
        }
    }
}

// Every clip named by an audio source under `node`.
void CollectClips(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object() && node.value("type", "") == "AudioSource" && node.contains("clip") &&
        node["clip"].is_string()) {
        out.push_back(node["clip"].get<std::string>());
    }
    if (node.is_structured()) {
        for (const auto& item : node) {
            CollectClips(item, out);
        }
    }
}
} // namespace

// Missing art only shows as a placeholder when drawn, and a missing clip only when played, so the
// files named by scenes, templates and clips are checked here.
TEST(Content, EveryArtFileAndSoundNamedByContentExists) {
    const std::filesystem::path assets(ELLOR_ASSET_DIR);
    for (const char* folder : {"scenes", "templates", "animations"}) {
        for (const auto& file : FilesUnder(assets / folder, ".json")) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file);
            const auto data = nlohmann::json::parse(in);
            std::vector<std::string> art;
            std::vector<std::string> clips;
            CollectArt(data, art);
            CollectClips(data, clips);
            for (const auto& path : art) {
                EXPECT_TRUE(std::filesystem::exists(assets / path)) << path;
            }
            for (const auto& clip : clips) {
                EXPECT_TRUE(std::filesystem::exists(assets / "sounds" / (clip + ".json"))) << clip;
            }
        }
    }
}

// Four seconds of each scene, untouched, with nothing on the engine log.
TEST(Content, EverySceneOfTheBuildListLoadsAndRunsQuietly) {
    Harness game;
    const auto& list = game.engine->Scenes().BuildList();
    ASSERT_FALSE(list.empty());
    for (const auto& entry : list) {
        SCOPED_TRACE(entry.file);
        game.logSink->Clear();
        ASSERT_TRUE(game.engine->Scenes().SwitchNow(entry)) << ::testing::PrintToString(game.EngineLog());
        game.Frames(240);
        EXPECT_EQ(game.engine->Scenes().ActiveName(), entry.name);
        for (const auto& line : game.EngineLog()) {
            ADD_FAILURE() << entry.file << " logged: " << line;
        }
    }
}

// A template instances on its own, or, when it points at the level's shared parts by absolute path
// ("/AllCanvas/..."), in a scene of the build list that has them; either way it then runs a few frames.
TEST(Content, EveryTemplateLoadsAndInstances) {
    Harness game(R"({"format":1,"objects":[]})");
    const std::filesystem::path root = std::filesystem::path(ELLOR_ASSET_DIR) / "templates";
    std::vector<std::pair<std::string, std::string>> needScene; // name, why it failed alone
    // Each one far from the others, so shots and enemies do not meet and act on each other.
    float x = 0;
    for (const auto& file : FilesUnder(root, ".json")) {
        const std::string name = std::filesystem::relative(file, root).replace_extension().generic_string();
        try {
            auto tpl = game.Context().Assets().LoadTemplate(name);
            Instantiate(game.GetScene(), *tpl, Vec3(x, 0, 0), Quat(1, 0, 0, 0));
            x += 50;
        } catch (const LoadError& e) {
            const std::string why = e.what();
            const bool pointsOutside = why.find("dangling reference \"/") != std::string::npos ||
                                       why.find("dangling target \"/") != std::string::npos;
            if (pointsOutside) {
                needScene.emplace_back(name, why);
            } else {
                ADD_FAILURE() << name << ": " << why;
            }
        }
    }
    game.Frames(3);
    for (const auto& line : game.EngineLog()) {
        ADD_FAILURE() << "instancing the templates logged: " << line;
    }

    for (const auto& [name, why] : needScene) {
        SCOPED_TRACE(name);
        bool placed = false;
        for (const auto& entry : game.engine->Scenes().BuildList()) {
            if (placed || !game.engine->Scenes().SwitchNow(entry)) {
                continue;
            }
            game.logSink->Clear();
            try {
                Instantiate(game.GetScene(), *game.Context().Assets().LoadTemplate(name), Vec3(0),
                            Quat(1, 0, 0, 0));
                placed = true;
                game.Frames(3);
                for (const auto& line : game.EngineLog()) {
                    ADD_FAILURE() << "instancing it in " << entry.file << " logged: " << line;
                }
            } catch (const LoadError&) {
            }
        }
        EXPECT_TRUE(placed) << "no scene of the build list has what it points at: " << why;
    }
}
