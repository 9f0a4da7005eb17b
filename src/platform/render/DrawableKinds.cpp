/*
 * Sorts components into sprites, tile layers and others, running the casts only the first time a
 * dynamic type is seen.
 */
#include "platform/render/DrawableKinds.hpp"

#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TileMapRenderer.hpp"

namespace platform {

DrawableKinds::Kind DrawableKinds::Of(Component& component) {
    // typeid on a reference gives the object's real class, so a class derived from SpriteRenderer
    // gets its own entry and still counts as a sprite.
    const std::type_info* type = &typeid(component);
    auto it = kinds.find(type);
    if (it == kinds.end()) {
        Kind kind = Kind::Other;
        if (dynamic_cast<SpriteRenderer*>(&component)) {
            kind = Kind::Sprite;
        } else if (dynamic_cast<TileMapRenderer*>(&component)) {
            kind = Kind::Tiles;
        }
        it = kinds.emplace(type, kind).first;
    }
    return it->second;
}

SpriteRenderer* DrawableKinds::Sprite(Component& component) {
    // The static_cast is valid because a dynamic_cast succeeded for this same dynamic type.
    return Of(component) == Kind::Sprite ? static_cast<SpriteRenderer*>(&component) : nullptr;
}

TileMapRenderer* DrawableKinds::Tiles(Component& component) {
    return Of(component) == Kind::Tiles ? static_cast<TileMapRenderer*>(&component) : nullptr;
}

} // namespace platform
