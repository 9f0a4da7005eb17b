#pragma once
// Helpers for render tests: a harness over tests/data/render (its own project settings, art, maps and
// templates) whose null device has a 1000 x 800 output, so a camera of size 4 shows 100 pixels per unit.
#include "platform/backend/null/NullRenderDevice.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/render/RenderModule.hpp"
#include "support/Harness.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

inline HarnessOptions RenderOptions() {
    HarnessOptions options;
    options.assets = std::filesystem::path(ELLOR_TEST_DATA_DIR) / "render";
    return options;
}

inline NullRenderDevice& Device(Harness& game) {
    return game.engine->Module<RenderModule>()->NullDevice();
}

// A harness with the 1000 x 800 output and, when given, a scene loaded.
inline std::unique_ptr<Harness> MakeRenderHarness(const std::string& sceneJson = {}) {
    auto game = std::make_unique<Harness>(RenderOptions());
    Device(*game).SetOutputSize({1000, 800});
    if (!sceneJson.empty()) {
        game->LoadSceneJson(sceneJson);
    }
    return game;
}

// The camera object every world test looks through: at (0, 0), 100 pixels per unit.
inline std::string CameraObject(const std::string& extra = {}) {
    return R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
               "components": [{"type": "Camera", "size": 4)" +
           extra + "}]}";
}

inline std::string SceneWith(const std::string& objects) {
    return R"({"format": 1, "objects": [)" + objects + "]}";
}

// The textured or coloured geometry of the last frame, in draw order.
inline std::vector<const DrawGeometry*> Geometries(const DrawList& list) {
    std::vector<const DrawGeometry*> out;
    for (const DrawItem& item : list.Items()) {
        if (item.kind == DrawItem::Kind::Geometry) {
            out.push_back(&item.geometry);
        }
    }
    return out;
}

} // namespace platform::testing
