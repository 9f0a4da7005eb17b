/*
 * Keeps a material's textures in a short list searched by name; setting a name again replaces its
 * entry, so each name occurs at most once.
 */
#include "platform/render/Material.hpp"

#include <algorithm>

namespace platform {

void Material::SetTexture(std::string_view name, std::shared_ptr<RuntimeTexture> texture) {
    auto it = std::find_if(textures.begin(), textures.end(), [&](const auto& t) { return t.first == name; });
    // Null is never stored, so a null from GetTexture means the name is not set.
    if (!texture) {
        if (it != textures.end()) {
            textures.erase(it);
        }
        return;
    }
    if (it != textures.end()) {
        it->second = std::move(texture);
    } else {
        textures.emplace_back(std::string(name), std::move(texture));
    }
}

std::shared_ptr<RuntimeTexture> Material::GetTexture(std::string_view name) const {
    auto it = std::find_if(textures.begin(), textures.end(), [&](const auto& t) { return t.first == name; });
    return it == textures.end() ? nullptr : it->second;
}

} // namespace platform
