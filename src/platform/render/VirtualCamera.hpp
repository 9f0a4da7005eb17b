#pragma once
// A camera shot. The live one (active and enabled) with the highest priority drives the main camera;
// ties go to the one activated most recently. Each live shot follows its target with damping, a dead
// zone and a lead in the direction of travel, and keeps its view inside its bounds. The camera director
// (CameraDirector.hpp) updates them in the late phase.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/render/Camera.hpp"

#include <functional>

namespace platform {

// An axis-aligned world rectangle; unset (the default) while max is not beyond min on both axes.
struct WorldRect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    bool IsSet() const { return max.x > min.x && max.y > min.y; }
};

// Where an object is drawn this frame (physics interpolation included).
using DrawnPosition = std::function<Vec2(const SceneObject&)>;

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<SceneObject> follow; // none: the shot looks at its own object's position
    Vec2 offset{0, 0};       // added to the target's position
    float damping = 0;       // time constant in seconds of the catch-up; 0 = locked on
    Vec2 deadZone{0, 0};     // width and height of the box round the view centre the target moves in freely
    float lookAhead = 0;     // world units the view leads in the target's horizontal direction of travel
    WorldRect bounds;        // the whole view stays inside when set
    float size = kDefaultCameraSize; // half the view height; animation clips may key it
    float blendTime = 0;             // seconds the main camera takes to move over from the previous live shot

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    bool IsLive() const { return IsActiveAndEnabled(); }
    // Grows with every activation in the scene; ties between priorities go to the larger.
    long long ActivationSerial() const { return activation; }
    // Where this shot looks, as of its last update.
    Vec2 ViewCentre() const { return centre; }

    // Takes the next activation serial; the next update snaps to the target.
    void OnEnabled() override;

    // One late-phase update. `aspect` is width / height of the output.
    void UpdateView(float deltaTime, float aspect, const DrawnPosition& drawnPosition);

private:
    Vec2 Clamp(Vec2 view, float aspect) const;

    long long activation = 0;
    bool snap = true;
    Vec2 centre{0, 0};
    Vec2 lastTarget{0, 0};
    float travelDirection = 0;
    float lead = 0;
};

} // namespace platform
