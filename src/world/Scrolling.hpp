#pragma once
// An endless background row: the tiles are this object's direct children (in child order, captured
// before the first frame tick), laid side by side `backgroundSize` apart. With `scrolling`, the tile
// at the far end is moved round to the near end whenever the main camera comes within `viewZone` of
// the row's first or last tile, so the row never runs out; a moved tile is placed at world y = 0,
// z = 0 (backgrounds are drawn round y = 0). With `paralax`, the whole row follows the camera's
// horizontal movement by `paralaxSpeed` of it.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

#include <cstdint>
#include <vector>

namespace ellor {

class Scrolling : public platform::Component {
public:
    bool scrolling = false;   // set per scene object: tiles wrap round
    bool paralax = false;     // set per scene object: the row follows the camera
    float backgroundSize = 0; // set per scene object: one tile's width
    float paralaxSpeed = 0;   // set per scene object: the share of the camera's movement followed
    platform::Ref<platform::SceneObject> cameraTransform;     // the main camera's object
    std::vector<platform::Ref<platform::SceneObject>> layers; // the tiles
    float viewZone = 10; // how close the camera comes to an end tile before it wraps
    std::int32_t leftIndex = 0;
    std::int32_t rightIndex = 0;
    float lastCameraX = 0;

    void OnFirstTick() override;
    void OnFrameTick() override;

private:
    float TileX(std::int32_t index) const;
    void ScrollLeft();
    void ScrollRight();
};

} // namespace ellor
