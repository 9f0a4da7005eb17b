#pragma once
// Which texture a sprite renderer draws with. Plain sprites use the device's cached art texture at the
// size asked. A renderer whose material has "_SwapTex" gets its own recoloured texture, rebuilt only
// when the swap texture is applied again (or the sprite or its size changes).
#include "platform/render/RenderDevice.hpp"
#include "platform/render/RuntimeTexture.hpp"
#include "platform/render/TextureDensity.hpp"

#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

class SpriteRenderer;

class SpriteTextures {
public:
    TextureId For(const SpriteRenderer& renderer, TextureSize size, RenderDevice& device);
    // Releases the textures of renderers that are gone.
    void Sweep(RenderDevice& device);
    // Drops everything without releasing (the device that held it is gone).
    void Forget() { swapped.clear(); }
    std::size_t SwappedCount() const { return swapped.size(); }

private:
    struct Swapped {
        std::weak_ptr<char> owner;
        std::string art;
        TextureSize size;
        std::weak_ptr<const RuntimeTexture> swap;
        std::uint64_t version = 0;
        TextureId texture = 0;
    };
    std::unordered_map<const SpriteRenderer*, Swapped> swapped;
};

} // namespace platform
