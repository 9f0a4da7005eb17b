#include "ScreenKit.hpp"

#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/Screenshot.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace platform::testing {

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kTolerance = 1; // pixels: rounding of the layout
} // namespace

DrawnGame::DrawnGame(int language) : harness(std::make_unique<Harness>()) {
    harness->prefs->SetString("Language", std::to_string(language));
    device = SdlRenderDevice::CreateOffscreen(kWidth, kHeight, {ELLOR_ASSET_DIR, {}, ELLOR_FONT_PATH},
                                              harness->Context().log);
    AttachRenderDevice(*harness->engine, *device);
}

DrawnGame::~DrawnGame() {
    DetachRenderDevice(*harness->engine);
}

void DrawnGame::Draw(int frames) {
    harness->Frames(frames);
}

std::vector<std::string> DrawnGame::TextProblems() const {
    std::vector<std::string> problems;
    const UiSystem* ui = harness->GetScene().System<UiSystem>();
    if (!ui) {
        return {"no UI in the scene"};
    }
    harness->GetScene().VisitAll([&](SceneObject& object) {
        const auto label = object.GetComponent<Text>();
        if (!object.ActiveInHierarchy() || !label || label->text.empty()) {
            return true;
        }
        const auto box = ui->Layout().ScreenRectOf(object);
        if (!box) {
            return true; // on a world canvas or not laid out: not a screen text
        }
        const TextLayout& layout = label->LastLayout();
        const Vec2 size = box->max - box->min;
        std::ostringstream what;
        if (layout.width > size.x + kTolerance || layout.height > size.y + kTolerance) {
            what << object.Path() << ": \"" << label->text << "\" needs " << layout.width << " x "
                 << layout.height << " in a box of " << size.x << " x " << size.y;
        } else if (box->min.x < -kTolerance || box->min.y < -kTolerance || box->max.x > kWidth + kTolerance ||
                   box->max.y > kHeight + kTolerance) {
            what << object.Path() << ": \"" << label->text << "\" is partly off the screen";
        }
        if (!what.str().empty()) {
            problems.push_back(what.str());
        }
        return true;
    });
    return problems;
}

void DrawnGame::KeepIfAsked(const std::string& name) const {
    const char* dir = std::getenv("ELLOR_SCREENSHOTS");
    if (!dir) {
        return;
    }
    std::filesystem::create_directories(dir);
    std::string error;
    if (!SavePng(device->ReadPixels(), std::filesystem::path(dir) / (name + ".png"), error)) {
        ADD_FAILURE() << error;
    }
}

} // namespace platform::testing
