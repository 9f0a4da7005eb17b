/*
 * Ties the field names of scene data to members of the render components. Each Describe function
 * pairs names with member pointers on a builder, and RegisterRenderTypes passes these functions on
 * under the type names. The strings are separate from the C++ identifiers, so renaming a member
 * leaves the data format alone, while changing a string changes it.
 */
#include "platform/core/Register.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MapSection.hpp"
#include "platform/render/ParallaxLayer.hpp"
#include "platform/render/RenderCodecs.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TileMapRenderer.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace platform {

namespace {
// The codecs for Sprite and SortingLayer must be visible where fields of those types are
// registered, hence the include of RenderCodecs.hpp.
void DescribeSpriteRenderer(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("orderInLayer", &SpriteRenderer::orderInLayer);
}

// The viewport is not a field here: the render module sets it on the main camera from the device's
// output size.
void DescribeCamera(TypeBuilder<Camera>& type) {
    type.Field("size", &Camera::size).Field("backgroundColor", &Camera::backgroundColor);
}

void DescribeWorldRect(RecordBuilder<WorldRect>& record) {
    record.Field("min", &WorldRect::min).Field("max", &WorldRect::max);
}

void DescribeVirtualCamera(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("offset", &VirtualCamera::offset)
        .Field("damping", &VirtualCamera::damping)
        .Field("deadZone", &VirtualCamera::deadZone)
        .Field("lookAhead", &VirtualCamera::lookAhead)
        .Field("bounds", &VirtualCamera::bounds)
        .Field("size", &VirtualCamera::size)
        .Field("blendTime", &VirtualCamera::blendTime);
}

// With factor 0.5 and anchor 0, a camera centred at x = 10 shifts the layer by (10 - 0) * 0.5 = 5
// units.
void DescribeParallaxLayer(TypeBuilder<ParallaxLayer>& type) {
    type.Field("factor", &ParallaxLayer::factor)
        .Field("anchor", &ParallaxLayer::anchor)
        .Field("repeatX", &ParallaxLayer::repeatX)
        .Field("repeatWidth", &ParallaxLayer::repeatWidth);
}

void DescribeTileMapRenderer(TypeBuilder<TileMapRenderer>& type) {
    type.Field("map", &TileMapRenderer::map)
        .Field("layer", &TileMapRenderer::layer)
        .Field("pixelsPerUnit", &TileMapRenderer::pixelsPerUnit)
        .Field("sortingLayer", &TileMapRenderer::sortingLayer)
        .Field("orderInLayer", &TileMapRenderer::orderInLayer)
        .Field("color", &TileMapRenderer::color);
}
} // namespace

void RegisterRenderTypes() {
    // Initialising a function-local static runs the lambda once, even with several threads
    // calling; later calls skip it. Should it throw, the next call would run it again from the
    // start.
    static const bool registered = [] {
        RegisterRecord<WorldRect>("WorldRect", &DescribeWorldRect);
        RegisterType<SpriteRenderer>("SpriteRenderer", &DescribeSpriteRenderer);
        RegisterType<Camera>("Camera", &DescribeCamera);
        RegisterType<VirtualCamera>("VirtualCamera", &DescribeVirtualCamera);
        RegisterType<ParallaxLayer>("ParallaxLayer", &DescribeParallaxLayer);
        RegisterType<TileMapRenderer>("TileMapRenderer", &DescribeTileMapRenderer);
        RegisterMapSection();
        // The value only gives the static something to hold; the cast below keeps compilers from
        // warning that it is unused.
        return true;
    }();
    (void)registered;
}

} // namespace platform
