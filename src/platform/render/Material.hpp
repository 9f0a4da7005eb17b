#pragma once
// A renderer's own material: named texture properties. The sprite renderer understands "_SwapTex", a
// palette lookup applied to the sprite's pixels (PaletteSwap.hpp).
#include "platform/render/RuntimeTexture.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

inline constexpr std::string_view kSwapTextureProperty = "_SwapTex";

class Material {
public:
    // A null texture removes the property.
    void SetTexture(std::string_view name, std::shared_ptr<RuntimeTexture> texture);
    std::shared_ptr<RuntimeTexture> GetTexture(std::string_view name) const;
    bool HasTexture(std::string_view name) const { return GetTexture(name) != nullptr; }

private:
    std::vector<std::pair<std::string, std::shared_ptr<RuntimeTexture>>> textures;
};

} // namespace platform
