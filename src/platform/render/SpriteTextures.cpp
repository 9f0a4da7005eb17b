/*
 * Picks the texture a sprite renderer draws with and owns the recoloured ones. Without a swap
 * texture the device's shared art texture is returned; with one, an entry kept under the
 * renderer's address is reused or rebuilt. The entry's weak pointer to the renderer's token tells
 * whether that renderer still lives. Sweep releases what dead renderers leave behind.
 */
#include "platform/render/SpriteTextures.hpp"

#include "platform/render/PaletteSwap.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace platform {

TextureId SpriteTextures::For(const SpriteRenderer& renderer, TextureSize size, RenderDevice& device) {
    const std::string& art = renderer.sprite.art;
    const platform::Material* material = renderer.MaterialIfAny();
    const std::shared_ptr<RuntimeTexture> swap =
        material ? material->GetTexture(kSwapTextureProperty) : std::shared_ptr<RuntimeTexture>();
    if (!swap) {
        return device.ArtTexture(art, size.width, size.height);
    }
    auto it = swapped.find(&renderer);
    if (it != swapped.end() && it->second.owner.expired()) {
        // Another renderer now lives at a dead one's address: its texture is not ours to reuse.
        device.ReleaseTexture(it->second.texture);
        swapped.erase(it);
        it = swapped.end();
    }
    if (it == swapped.end()) {
        it = swapped.emplace(&renderer, Swapped{}).first;
        it->second.owner = renderer.Token();
    }
    Swapped& entry = it->second;
    // Comparing the locked pointer means a swap texture that has died never matches, even if a new
    // one sits at its address.
    if (entry.texture != 0 && entry.art == art && entry.size == size && entry.swap.lock() == swap &&
        entry.version == swap->Version()) {
        return entry.texture;
    }
    const PixelImage source = device.ArtPixels(art, size.width, size.height);
    // The entry is left as it was, so a later call tries the art again.
    if (source.rgba.empty()) {
        // Unreadable art: the device's placeholder, logged there.
        return device.ArtTexture(art, size.width, size.height);
    }
    const PixelImage recoloured = ApplyPaletteSwap(source, swap->Applied());
    // At an unchanged size the pixels are replaced in place and the id stays the same; another
    // size needs a new texture, and the old one is released first.
    if (entry.texture != 0 && entry.size == size) {
        device.UpdateTexture(entry.texture, recoloured);
    } else {
        if (entry.texture != 0) {
            device.ReleaseTexture(entry.texture);
        }
        entry.texture = device.CreateTexture(recoloured, false);
    }
    entry.art = art;
    entry.size = size;
    entry.swap = swap;
    entry.version = swap->Version();
    return entry.texture;
}

void SpriteTextures::Sweep(RenderDevice& device) {
    for (auto it = swapped.begin(); it != swapped.end();) {
        if (it->second.owner.expired()) {
            device.ReleaseTexture(it->second.texture);
            it = swapped.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
