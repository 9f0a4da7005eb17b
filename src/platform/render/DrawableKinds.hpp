#pragma once
// What drawing makes of a component: a sprite renderer, a tile layer or nothing, found from its
// dynamic type once per type and remembered for the run. Drawing asks this of every drawable each
// frame, and a dynamic_cast that fails compares type names.
#include <typeinfo>
#include <unordered_map>

namespace platform {

class Component;
class SpriteRenderer;
class TileMapRenderer;

class DrawableKinds {
public:
    // The component as a sprite renderer or a tile layer, or nullptr when it is not one.
    SpriteRenderer* Sprite(Component& component);
    TileMapRenderer* Tiles(Component& component);

private:
    enum class Kind : unsigned char { Other, Sprite, Tiles };
    Kind Of(Component& component);

    std::unordered_map<const std::type_info*, Kind> kinds;
};

} // namespace platform
