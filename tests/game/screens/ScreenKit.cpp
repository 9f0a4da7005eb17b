/*
 * Runs a game scene on an off-screen renderer and turns its finished layout into a list of
 * readable complaints. The constructor stores the language and attaches the renderer before a
 * scene is loaded, so a scene loaded afterwards starts with both in place. Draw then has to run
 * before LayoutProblems, which reads the layout each label kept from its last pass, and before
 * KeepIfAsked, which reads the device's pixels.
 */
#include "ScreenKit.hpp"

#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/Screenshot.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace platform::testing {

namespace {
// A right edge at 1921 still passes on a 1920 pixel wide screen, while one at 1921.5 is reported.
constexpr float kTolerance = 1; // pixels: rounding of the layout
} // namespace

DrawnGame::DrawnGame(int language, const ScreenShape& shape)
    : harness(std::make_unique<Harness>()), shape(shape) {
    harness->prefs->SetString("Language", std::to_string(language));
    device = SdlRenderDevice::CreateOffscreen(shape.width, shape.height,
                                              {ELLOR_ASSET_DIR, {}, ELLOR_FONT_PATH}, harness->Context().log);
    AttachRenderDevice(*harness->engine, *device);
}

// Members are destroyed in reverse order, so the device goes before the harness and its engine.
// Detaching first keeps the engine from being torn down while attached to a device that no longer
// exists.
DrawnGame::~DrawnGame() {
    DetachRenderDevice(*harness->engine);
}

void DrawnGame::Draw(int frames) {
    harness->Frames(frames);
}

std::vector<std::string> DrawnGame::LayoutProblems() const {
    std::vector<std::string> problems;
    const UiSystem* ui = harness->GetScene().System<UiSystem>();
    if (!ui) {
        return {"no UI in the scene"};
    }
    const auto onScreen = [&](const ScreenRect& box) {
        return box.min.x >= -kTolerance && box.min.y >= -kTolerance &&
               box.max.x <= shape.width + kTolerance && box.max.y <= shape.height + kTolerance;
    };
    harness->GetScene().VisitAll([&](SceneObject& object) {
        // Checked apart from the label below, so an object that is both a widget and a label can
        // be reported twice. Disabled widgets are passed over.
        if (const auto widget = object.GetComponent<Selectable>(); widget && widget->IsActiveAndEnabled()) {
            const auto box = ui->Layout().ScreenRectOf(object);
            if (box && !onScreen(*box)) {
                problems.push_back(object.Path() + ": partly off the screen");
            }
        }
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
        // The size is tested first, so a label gives at most one report even when it is both too
        // large and off the screen.
        if (layout.width > size.x + kTolerance || layout.height > size.y + kTolerance) {
            what << object.Path() << ": \"" << label->text << "\" needs " << layout.width << " x "
                 << layout.height << " in a box of " << size.x << " x " << size.y;
        } else if (!onScreen(*box)) {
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
    // A picture that cannot be written fails the test but does not stop it.
    if (!SavePng(device->ReadPixels(), std::filesystem::path(dir) / (name + ".png"), error)) {
        ADD_FAILURE() << error;
    }
}

} // namespace platform::testing
