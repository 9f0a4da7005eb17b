/*
 * Connects the engine folders to one another: it registers their component types and builds the
 * list of modules that the engine runs. It also fills the physics bridge of the run with three
 * functions, so that rendering code can ask for body motion, list objects with bodies and build
 * tile colliders without knowing the physics types. The bridge belongs to the context, while the
 * module list is handed to the caller.
 */
#include "platform/engine/EngineModules.hpp"

#include "platform/animator/AnimatedVisuals.hpp"
#include "platform/animator/AnimatorModule.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/core/Scene.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/pathfinding/PathfindingModule.hpp"
#include "platform/physics/PhysicsModule.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/StaticGeometry.hpp"
#include "platform/render/PhysicsBridge.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/showcase/ShowcaseTypes.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiModule.hpp"

#include <glm/trigonometric.hpp>

namespace platform {

void RegisterEngineTypes() {
    // The static initialiser runs the lambda once per process, however many engines are
    // constructed, and later calls do nothing. A second run would replace the registered type
    // descriptions.
    static const bool registered = [] {
        RegisterPhysicsTypes();
        RegisterPathfindingTypes();
        RegisterAudioTypes();
        RegisterAnimatorTypes();
        RegisterRenderTypes();
        RegisterAnimatedColor<SpriteRenderer>(&SpriteRenderer::color);
        RegisterAnimatedSprite<SpriteRenderer>(
            [](SpriteRenderer& renderer, const std::string& frame) { renderer.SetSpriteFrame(frame); });
        RegisterUiTypes();
        RegisterShowcaseTypes();
        // UI images and labels take colour tracks after world renderers, and images take sprite frames.
        RegisterAnimatedColor<Graphic>(&Graphic::color);
        RegisterAnimatedSprite<Image>([](Image& image, const std::string& frame) {
            image.SetSprite(ReadSpriteFrame(frame, image.GetSprite(), image.Context().Assets()));
        });
        return true;
    }();
    (void)registered;
}

std::vector<std::unique_ptr<EngineModule>> MakeEngineModules(RunContext& context) {
    std::vector<std::unique_ptr<EngineModule>> modules;
    // The engine walks this list from front to back in each phase, so moving an entry changes
    // which module acts first. Physics leads and the UI, added at the end, comes last.
    modules.push_back(MakePhysicsModule());
    modules.push_back(MakePathfindingModule());
    modules.push_back(MakeAudioModule(context));
    modules.push_back(MakeAnimatorModule());
    modules.push_back(MakeRenderModule(context));
    // Drawing and map building reach the physics through the run's bridge (render does not link physics).
    PhysicsBridge& bridge = PhysicsBridgeOf(context);
    bridge.motionOf = [](const SceneObject& object) -> std::optional<BodyMotion> {
        const Ref<RigidBody> body = object.GetComponent<RigidBody>();
        // No motion is reported for an object without a body, or when the body is disabled or does
        // not interpolate. The caller has to handle the empty result.
        if (!body || !body->Enabled() || !body->Interpolate()) {
            return std::nullopt;
        }
        const BodyPose before = body->PoseBeforeStep();
        const BodyPose after = body->PoseAfterStep();
        const BodyCarry carry = body->CarrySinceStep();
        // The body keeps its angles in degrees and the bridge passes radians, so 90 becomes about
        // 1.571. The values are positional and must follow the member order of BodyMotion.
        return BodyMotion{before.position,       glm::radians(before.angle),
                          after.position,        glm::radians(after.angle),
                          body->TeleportCount(), carry.carried,
                          carry.linear,          carry.shift};
    };
    bridge.bodyObjects = [](const Scene& scene) {
        // The list holds plain pointers that own nothing, so it is only good while the scene's
        // objects live.
        std::vector<const SceneObject*> objects;
        for (const RigidBody* body : scene.ComponentsOf<RigidBody>()) {
            objects.push_back(&body->Object());
        }
        return objects;
    };
    bridge.buildTileColliders = [](SceneObject& parent, const std::vector<TileShape>& shapes,
                                   const TileColliderStyleFor& style) {
        GeometryOptions options;
        // This turns the caller's tile style into the style type of the physics folder. It refers
        // to style by reference, so the options must not be used after this call returns.
        options.styleFor = [&style](const std::string& kind, bool trigger) {
            const TileColliderStyle s = style(kind, trigger);
            return GeometryKindStyle{s.objectName, s.tag, s.layer};
        };
        BuildStaticGeometry(parent, GeometryFromTiles(shapes), options);
    };
    modules.push_back(MakeUiModule(context));
    return modules;
}

} // namespace platform
