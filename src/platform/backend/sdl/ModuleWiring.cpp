/*
 * Looks the render or audio module up in the engine on each call and passes it a device or a
 * drawing request. An engine without that module is allowed: nothing is attached or drawn, and the
 * functions that return bool answer false.
 */
#include "platform/backend/sdl/ModuleWiring.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/backend/sdl/SdlAudioDevice.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/RenderModule.hpp"

namespace platform {

bool AttachRenderDevice(Engine& engine, RenderDevice& device) {
    RenderModule* render = engine.Module<RenderModule>();
    if (!render) {
        return false;
    }
    render->SetDevice(&device);
    return true;
}

void DetachRenderDevice(Engine& engine) {
    if (RenderModule* render = engine.Module<RenderModule>()) {
        render->SetDevice(nullptr);
    }
}

void DrawOnlyWhen(Engine& engine, std::function<bool()> wanted) {
    if (RenderModule* render = engine.Module<RenderModule>()) {
        render->DrawOnlyWhen(std::move(wanted));
    }
}

bool DrawNow(Engine& engine) {
    RenderModule* render = engine.Module<RenderModule>();
    Scene* scene = engine.ActiveScene();
    // A missing scene counts as a failure too, so on false the caller has to present something
    // itself, as App::Finish does with a blank frame.
    if (!render || !scene) {
        return false;
    }
    render->DrawNow(*scene);
    return true;
}

bool AttachAudioDevice(Engine& engine, bool silent, const std::filesystem::path& renderCache) {
    AudioModule* audio = engine.Module<AudioModule>();
    if (!audio) {
        return false;
    }
    // Unlike the render device, which the caller owns and passes by reference, this one is made
    // here and handed over, so the caller has nothing to detach.
    audio->SetDevice(MakeSdlAudioDevice(engine.Context(), silent, renderCache));
    return true;
}

} // namespace platform
