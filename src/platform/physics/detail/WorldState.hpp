#pragma once
// Inside the physics world: the Box2D world and our records of its bodies, colliders and touching
// pairs. Only the physics folder includes this (it brings Box2D in).
#include "platform/physics/ColliderShape.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/GeometryChanges.hpp"
#include "platform/physics/detail/Pose2D.hpp"

#include <array>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Collider;
class PhysicsWorld;
class RigidBody;
class Scene;
class SceneObject;
struct ProjectSettings;

namespace detail {

struct ColliderProxy;

// A transform stamp (Transform::WorldStamp) that matches none: the pose is read again.
inline constexpr std::uint64_t kUnread = ~std::uint64_t(0);

// A Box2D body: a RigidBody's, or the own static body of a collider that has no rigid body.
struct BodyProxy {
    RigidBody* rigidBody = nullptr;
    Collider* staticOwner = nullptr;
    SceneObject* object = nullptr;
    b2Body* body = nullptr;
    int depth = 0; // in the hierarchy: parents write back before their children

    // The object's plane pose as last read from its transform; a difference means code moved it.
    Vec2 readPosition{0, 0};
    float readAngle = 0;
    glm::mat2 readLinear{1.0f};
    std::uint64_t readStamp = kUnread; // the object's transform stamp when the values above were read
    std::uint64_t stamp = kUnread;     // the object's transform stamp as this step began
    // The object's world map in the body frame (mirror and scale).
    glm::mat2 residual{1.0f};
    // The body's pose after the last teleport or write-back; a difference means the step moved it.
    b2Vec2 lastPosition{0, 0};
    float lastAngle = 0;
    // The body's pose as the last step began (after any teleport) and as it ended, for drawing.
    b2Vec2 stepStartPosition{0, 0};
    float stepStartAngle = 0;
    b2Vec2 stepEndPosition{0, 0};
    float stepEndAngle = 0;

    std::vector<ColliderProxy*> colliders;
    bool massDirty = false;

    // Frozen x or y: a joint to the world's anchor makes the solver treat that axis as rigid.
    b2Joint* freezeJoint = nullptr;

    // Around one step.
    b2Vec2 heldVelocity{0, 0};
    b2Vec2 frozenPosition{0, 0};

    // What carried the body as its last step ended (after that step's contacts): its parent, the
    // parent's plane map and the body's own local pose. While these still hold, only the parent has
    // moved it since: a carry, not a teleport.
    bool carryKnown = false;
    const SceneObject* carrier = nullptr;
    Affine2 carrierPose;
    Vec3 carriedLocalPosition{0.0f};
    Quat carriedLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 carriedLocalScale{1.0f};
};

// The values a collider's shapes were built from (Collider::WriteShapeKey), compared every step. Most
// fit in the proxy itself, so the comparison reads no other memory.
class ShapeKey {
public:
    bool operator==(const std::vector<float>& values) const;
    void Assign(const std::vector<float>& values);

private:
    static constexpr std::size_t kInline = 12;
    std::array<float, kInline> held{};
    std::vector<float> spilled; // a longer key (a polyline, level geometry)
    std::size_t count = 0;
};

struct ColliderProxy {
    // What every step reads first, together.
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    BodyProxy* body = nullptr;
    int layer = 0;
    bool rebuild = false;
    // The transform stamps of its object and its body's object when the placement was last checked.
    std::uint64_t placedStamp = kUnread;
    std::uint64_t placedBodyStamp = kUnread;
    ShapeKey key; // the shape values it was built from

    std::uint32_t id = 0; // entry order; pairs are keyed and ordered by it
    std::vector<b2Fixture*> fixtures;
    Affine2 placement; // object space → body frame it was built with
    float density = 0; // of its fixtures (Box2D's own are 0: see SafeMassData)
    bool trigger = false;
    bool oneWay = false;
    b2Vec2 upInBody{0, 1}; // one-way platforms: the surface's up, in the body frame
    bool refused = false;
};

// Where a pair stands. A pair whose collider leaves while a step's contacts are being sent keeps
// getting that step's callbacks, and its exits go out once they are all sent.
enum class PairState : std::uint8_t { Touching, Leaving, Over };

// A touching pair of our colliders (ids a < b), kept while it touches.
struct PairRecord {
    std::uint64_t key = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    // Each side's body (null for a static collider) as it was when the pair was last seen.
    RigidBody* bodyA = nullptr;
    RigidBody* bodyB = nullptr;
    std::uint32_t idA = 0;
    std::uint32_t idB = 0;
    bool trigger = false;
    PairState state = PairState::Touching;
    bool fresh = true; // entered this step
    // Each side was told of the enter: only then does it hear the exit.
    bool heardA = false;
    bool heardB = false;
    bool changedKind = false;
    std::uint64_t seenStep = 0;
    // This step's contact, taken before anything can change the world.
    Vec2 normalAtoB{0, 0};
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 velocityA{0, 0};
    Vec2 velocityB{0, 0};
};

// One contact callback to make.
enum class ContactPhase { Enter, Stay, Exit };

class WorldState final : public b2ContactFilter, public b2ContactListener {
public:
    WorldState(Scene& scene, const ProjectSettings& settings, PhysicsWorld& facade);
    ~WorldState() override;
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    b2World& World() { return world; }
    const b2World& World() const { return world; }
    Scene& GetScene() const { return scene; }

    // Membership (Enter/Leave run at once). A Leave's exits are sent before it returns, or, inside a
    // contact callback, once the contacts being sent are all out.
    BodyProxy* EnsureBody(RigidBody& body);
    void EnterBody(RigidBody& body);
    void LeaveBody(RigidBody& body);
    void EnterCollider(Collider& collider);
    void LeaveCollider(Collider& collider);
    void MarkRebuild(const SceneObject& object);
    void ForgetCollider(Collider& collider);
    void ForgetBody(RigidBody& body);

    // Body property changes that need more than a Box2D setter.
    void ApplyMass(BodyProxy& proxy);
    void ChangeType(BodyProxy& proxy, b2BodyType type);
    void ApplyConstraints(BodyProxy& proxy);
    void UpdateFreezeJoint(BodyProxy& proxy, bool reanchor);

    void Step(float dt);
    // True when the object's transform was moved (by code or a moving parent) since the body last
    // read or wrote it: the next step takes that up.
    bool MovedSinceSync(BodyProxy& proxy) const;
    // True when only the body's parent has moved it since its last step (its own local pose is as
    // that step left it): the move is a carry.
    bool CarriedOnly(const BodyProxy& proxy) const;
    // Where the carrier has taken the body since its last step: the map from the carrier's plane map
    // then to the one now (the identity unless CarriedOnly).
    Affine2 CarryOf(const BodyProxy& proxy) const;

    std::size_t ColliderCount() const { return colliders.size(); }
    std::size_t BodyCount() const { return bodies.size(); }
    const std::vector<std::unique_ptr<ColliderProxy>>& Colliders() const { return colliders; }
    const GeometryChanges& Geometry() const { return geometry; }

    static ColliderProxy* ProxyOf(b2Fixture* fixture) {
        return reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer);
    }

    // b2ContactFilter: our 32-layer matrix.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2ContactListener: one-way platforms.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    // Membership.
    BodyProxy& NewStaticBody(Collider& owner);
    void Attach(ColliderProxy& proxy, BodyProxy& body);
    void Build(ColliderProxy& proxy);
    // One warning naming the object when its body needed MakeBodyDefSafe.
    void WarnIfChanged(const SceneObject& object, const std::string& changed);
    void DestroyFixtures(ColliderProxy& proxy);
    void RemoveProxy(ColliderProxy& proxy);
    void RemoveBodyProxy(BodyProxy& proxy);
    void Adopt(RigidBody& body, BodyProxy& proxy);
    void Reassign();

    // Before the step.
    void SyncBodies();
    // Takes up a move by code or a moving parent (a teleport) and a new mirror or scale.
    void TakeMoves(BodyProxy& body);
    void SyncColliders();
    void PrepareMotion(float dt);
    // After the step.
    void FinishMotion();
    void WriteBack();
    void RecordCarriers();
    // How far a dynamic body's carry from `from` to `to` may go: static and kinematic solid colliders
    // that the carrier does not move along stop it. A blocked carry goes up or down as far as it can,
    // then across.
    b2Vec2 ClearCarry(BodyProxy& proxy, b2Vec2 from, b2Vec2 to, float angle);
    // Contacts.
    void CollectPairs();
    void DispatchPairs();
    // The collider's pairs end: with exits due (leaving) or silently (the collider is going away).
    void EndPairsOf(const Collider& collider, bool withExits);
    // Sends the exits due, unless contacts are being sent already (those send them when done).
    void SendDueExits();
    void SendLeavingExits();
    void DeliverBoth(PairRecord& pair, ContactPhase phase);
    void Deliver(PairRecord& pair, ContactPhase phase, bool sideA);
    void Snapshot(PairRecord& pair, b2Contact& contact, const ColliderProxy& first) const;
    void Compact();

    static void ColliderKey(const Collider& collider, std::vector<float>& key);
    // The object's plane pose; the residual (mirror and scale) only when asked, it costs a sin and cos.
    void ReadPose(BodyProxy& proxy, Vec2& position, float& angle, glm::mat2& linear,
                  glm::mat2* residual) const;
    // Reads the pose into the proxy's read values and notes the stamp it was read at.
    void TakePose(BodyProxy& proxy, glm::mat2* residual) const;
    // True when the transform stamps can be trusted: no object changed parents since the last step.
    bool StampsHold() const;
    // Whether the body's object may have moved since its pose was read (stamps cannot tell: maybe).
    bool PoseMayHaveChanged(const BodyProxy& proxy) const;
    Affine2 PlacementOf(const ColliderProxy& proxy) const;
    bool TearingDown() const;
    // Notes the box a collider's fixtures cover now, if it is fixed solid geometry (see
    // GeometryChanges); NoteGeometryOf does it for every collider of a body.
    void NoteGeometry(const ColliderProxy& proxy);
    void NoteGeometryOf(const BodyProxy& body);

    Scene& scene;
    const ProjectSettings& settings;
    PhysicsWorld& facade;
    b2World world;
    b2Body* anchor = nullptr; // static, no fixtures: what frozen bodies are jointed to

    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::uint32_t nextId = 1;
    long long hierarchySeen = -1;
    bool reorder = true;

    std::vector<PairRecord> pairs;
    std::unordered_map<std::uint64_t, std::uint32_t> pairIndex;
    std::unordered_set<std::uint64_t> passing; // one-way pairs passing through
    std::unordered_set<std::uint64_t> passingSeen;
    std::uint64_t stepCount = 0;
    int dispatchDepth = 0;
    bool needsCompact = false;
    bool exitsDue = false; // some pair is Leaving
    GeometryChanges geometry;

    // Scratch, kept to reuse its storage.
    std::vector<float> keyScratch;
    std::vector<ColliderShape> shapeScratch;
    std::vector<std::size_t> freshScratch;
};

inline std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t(a) << 32 | b) : (std::uint64_t(b) << 32 | a);
}

} // namespace detail
} // namespace platform
