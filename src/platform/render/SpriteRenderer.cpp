/*
 * Creates the renderer's material on demand and switches its sprite by frame name, reading each
 * frame once and copying it from a per-renderer list from then on.
 */
#include "platform/render/SpriteRenderer.hpp"

#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"

#include <algorithm>

namespace platform {

platform::Material& SpriteRenderer::Material() {
    if (!material) {
        material = std::make_unique<platform::Material>();
    }
    return *material;
}

void SpriteRenderer::SetSpriteFrame(std::string_view frame) {
    auto known = std::find_if(frames.begin(), frames.end(), [&](const auto& f) { return f.first == frame; });
    if (known == frames.end()) {
        try {
            // The read comes before the insertion, so a frame that throws leaves no entry behind
            // and is tried again at the next call.
            frames.emplace_back(std::string(frame), ReadSpriteFrame(frame, sprite, Context().Assets()));
        } catch (const LoadError& e) {
            Logger().WarningOnce("sprite frame " + Object().Path() + " " + std::string(frame),
                                 Object().Path() + ": sprite frame \"" + std::string(frame) +
                                     "\": " + e.what());
            return;
        }
        known = std::prev(frames.end());
    }
    sprite = known->second;
}

} // namespace platform
