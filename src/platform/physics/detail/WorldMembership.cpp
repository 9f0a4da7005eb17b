// Bodies and colliders entering and leaving the simulation, and rebuilding a collider's fixtures.
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/OneWayPlatform.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/detail/B2Convert.hpp"
#include "platform/physics/detail/ShapeBuilder.hpp"
#include "platform/physics/detail/WorldState.hpp"

#include <algorithm>
#include <cmath>

namespace platform::detail {

namespace {

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

bool Live(const Component& c) {
    return c.IsActiveAndEnabled() && !c.Object().IsDestroyed();
}

bool HasOneWay(const SceneObject& object) {
    auto platform = object.GetComponent<OneWayPlatform>();
    return platform && platform->Enabled();
}

} // namespace

// The length is compared first, so std::equal cannot run past the stored values or match floats
// left in `held` by an earlier key. A key of 12 floats is read from `held`, one of 13 from
// `spilled`.
bool ShapeKey::operator==(const std::vector<float>& values) const {
    if (values.size() != count) {
        return false;
    }
    const float* mine = count <= kInline ? held.data() : spilled.data();
    return std::equal(values.begin(), values.end(), mine);
}

// `count` decides which store operator== reads, so stale floats in the other one do no harm.
void ShapeKey::Assign(const std::vector<float>& values) {
    count = values.size();
    if (count <= kInline) {
        std::copy(values.begin(), values.end(), held.begin());
        spilled.clear();
    } else {
        spilled = values;
    }
}

void WorldState::WarnIfChanged(const SceneObject& object, const std::string& changed) {
    if (!changed.empty()) {
        const std::string text = "body of " + object.Path() + ": " + changed;
        scene.Context().log.WarningOnce(text, text);
    }
}

// Six common values lead the key, so a new friction or offset makes it differ just as a new shape
// does. With kInline at 12, six more floats fit before the key spills.
void WorldState::ColliderKey(const Collider& c, std::vector<float>& key) {
    key.clear();
    key.insert(key.end(),
               {c.isTrigger ? 1.0f : 0.0f, c.offset.x, c.offset.y, c.friction, c.bounciness, c.density});
    c.WriteShapeKey(key);
}

// Creates the body on first need, so body and colliders may enter in any order. It does not test
// Live: the callers here do that first.
BodyProxy* WorldState::EnsureBody(RigidBody& rb) {
    if (rb.proxy) {
        return rb.proxy;
    }
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& proxy = *owned;
    proxy.rigidBody = &rb;
    proxy.object = &rb.Object();
    proxy.depth = Depth(*proxy.object);
    // The def below takes its position and angle from these read values, and PlacementOf needs the
    // residual once colliders attach.
    TakePose(proxy, &proxy.residual);

    // Merged before fixedRotation is read below, and cleared so that it happens once: from then on
    // `constraints` alone decides.
    if (rb.freezeRotationData) {
        rb.constraints = rb.constraints | BodyConstraints::FreezeRotation;
        rb.freezeRotationData = false;
    }
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = b2Vec2(proxy.readPosition.x, proxy.readPosition.y);
    def.angle = proxy.readAngle;
    def.linearVelocity = b2Vec2(rb.velocity.x, rb.velocity.y);
    // Degrees to radians, so 180 becomes pi. LeaveBody converts the other way.
    def.angularVelocity = rb.angularVelocity * b2_pi / 180.0f;
    def.gravityScale = rb.gravityScale;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDrag;
    def.bullet = rb.bullet;
    def.fixedRotation = Has(rb.constraints, BodyConstraints::FreezeRotation);
    def.allowSleep = false;
    // The proxy sits on the heap, so this address holds while `bodies` grows or is reordered.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&proxy);
    // The def may be altered here. That is why the last pose is then read back from the body and
    // not copied from readPosition.
    WarnIfChanged(*proxy.object, MakeBodyDefSafe(def));
    proxy.body = world.CreateBody(&def);
    proxy.lastPosition = proxy.body->GetPosition();
    proxy.lastAngle = proxy.body->GetAngle();
    // No step yet: drawn where it entered.
    proxy.stepStartPosition = proxy.stepEndPosition = proxy.lastPosition;
    proxy.stepStartAngle = proxy.stepEndAngle = proxy.lastAngle;

    rb.proxy = &proxy;
    rb.world = &facade;
    bodies.push_back(std::move(owned));
    reorder = true;
    // No fixtures are attached yet. Adopt and EnterCollider apply the mass again once the
    // colliders are on.
    ApplyMass(proxy);
    UpdateFreezeJoint(proxy, true);
    return &proxy;
}

// A body of this kind has a staticOwner and a null rigidBody. Attach and RemoveProxy go by
// staticOwner to remove it along with its one collider. Mass and freeze joints concern dynamic
// bodies only, so neither is set up here.
BodyProxy& WorldState::NewStaticBody(Collider& owner) {
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& proxy = *owned;
    proxy.staticOwner = &owner;
    proxy.object = &owner.Object();
    proxy.depth = Depth(*proxy.object);
    TakePose(proxy, &proxy.residual);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = b2Vec2(proxy.readPosition.x, proxy.readPosition.y);
    def.angle = proxy.readAngle;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&proxy);
    WarnIfChanged(*proxy.object, MakeBodyDefSafe(def));
    proxy.body = world.CreateBody(&def);
    proxy.lastPosition = proxy.body->GetPosition();
    proxy.lastAngle = proxy.body->GetAngle();
    bodies.push_back(std::move(owned));
    reorder = true;
    return proxy;
}

void WorldState::EnterBody(RigidBody& rb) {
    if (!Live(rb)) {
        return;
    }
    Adopt(rb, *EnsureBody(rb));
}

// Colliders found below may belong to another body nested deeper, so AttachedBody decides for
// each. One without a proxy enters now; one on a different body, such as its own static one, is
// moved by Attach and keeps its proxy and id.
void WorldState::Adopt(RigidBody& rb, BodyProxy& proxy) {
    for (auto& ref : rb.Object().GetComponentsInChildren<Collider>()) {
        Collider* c = ref.Get();
        if (!c || !Live(*c) || c->AttachedBody().Get() != &rb) {
            continue;
        }
        if (!c->proxy) {
            EnterCollider(*c);
        } else if (c->proxy->body != &proxy) {
            Attach(*c->proxy, proxy);
        }
    }
    ApplyMass(proxy);
}

void WorldState::LeaveBody(RigidBody& rb) {
    BodyProxy* proxy = rb.proxy;
    if (!proxy) {
        return;
    }
    // A copy, because RemoveProxy erases each member from proxy->colliders during the loop.
    const std::vector<ColliderProxy*> members = proxy->colliders;
    for (ColliderProxy* member : members) {
        EndPairsOf(*member->collider, true);
        RemoveProxy(*member);
    }
    // Handed back if the body returns.
    const b2Vec2 v = proxy->body->GetLinearVelocity();
    // Read while the b2Body still exists; RemoveBodyProxy destroys it below. EnsureBody puts both
    // velocities into the next def.
    rb.velocity = Vec2(v.x, v.y);
    rb.angularVelocity = proxy->body->GetAngularVelocity() * 180.0f / b2_pi;
    RemoveBodyProxy(*proxy);
    // Sent last, when the body and its colliders are fully out of the records, since contact
    // callbacks may change the world.
    SendDueExits();
}

void WorldState::EnterCollider(Collider& c) {
    if (c.proxy || !Live(c)) {
        return;
    }
    BodyProxy* body = nullptr;
    // A collider whose body is inactive does not fall back to a static body: it stays out until
    // EnterBody adopts it.
    if (Ref<RigidBody> rb = c.AttachedBody()) {
        if (!Live(*rb)) {
            return; // waits for its body to enter
        }
        body = EnsureBody(*rb);
    } else {
        body = &NewStaticBody(c);
    }
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *owned;
    proxy.collider = &c;
    proxy.object = &c.Object();
    // A collider that leaves and returns gets a new id, so pair keys from its earlier stay do not
    // match it.
    proxy.id = nextId++;
    c.proxy = &proxy;
    c.world = &facade;
    colliders.push_back(std::move(owned));
    // proxy.body is still null here, so Attach has no old body to release and goes on to build the
    // fixtures.
    Attach(proxy, *body);
    ApplyMass(*body);
}

void WorldState::LeaveCollider(Collider& c) {
    if (!c.proxy) {
        return;
    }
    EndPairsOf(c, true);
    BodyProxy* body = c.proxy->body;
    // Worked out before RemoveProxy, which destroys a static body together with its owner. After
    // that `body` may be read only if it was a rigid body's.
    const bool ownBody = body && body->staticOwner == &c;
    RemoveProxy(*c.proxy);
    if (body && !ownBody) {
        // The explicit mass is spread again over the colliders that remain.
        ApplyMass(*body);
    }
    SendDueExits();
}

// The silent form of LeaveCollider: pairs end without exits. A rigid body's mass is not redone
// here, but DestroyFixtures marks it dirty for the next Step.
void WorldState::ForgetCollider(Collider& c) {
    if (!c.proxy) {
        return;
    }
    EndPairsOf(c, false);
    RemoveProxy(*c.proxy);
}

// Like LeaveBody, but no exits are sent and no velocity is handed back to the component.
void WorldState::ForgetBody(RigidBody& rb) {
    BodyProxy* proxy = rb.proxy;
    if (!proxy) {
        return;
    }
    const std::vector<ColliderProxy*> members = proxy->colliders;
    for (ColliderProxy* member : members) {
        EndPairsOf(*member->collider, false);
        RemoveProxy(*member);
    }
    RemoveBodyProxy(*proxy);
}

void WorldState::MarkRebuild(const SceneObject& object) {
    // Runs through the whole list, as one object may carry several colliders. Those on child
    // objects are not marked.
    for (auto& p : colliders) {
        if (p->object == &object) {
            p->rebuild = true;
        }
    }
}

void WorldState::Attach(ColliderProxy& proxy, BodyProxy& body) {
    if (proxy.body != &body) {
        BodyProxy* old = proxy.body;
        // Must come before proxy.body changes, because the fixtures are destroyed through the body
        // that holds them.
        DestroyFixtures(proxy);
        if (old) {
            std::erase(old->colliders, &proxy);
            // The old static body existed for this collider alone, so it goes. A rigid body stays
            // and only has its mass redone.
            if (old->staticOwner == proxy.collider) {
                RemoveBodyProxy(*old);
            } else {
                old->massDirty = true;
            }
        }
        proxy.body = &body;
        body.colliders.push_back(&proxy);
    }
    Build(proxy);
}

void WorldState::Build(ColliderProxy& proxy) {
    DestroyFixtures(proxy);
    Collider& c = *proxy.collider;
    // Key, placement and stamps are recorded before the shapes are tried, so they are current even
    // when the shape is refused.
    ColliderKey(c, keyScratch);
    proxy.key.Assign(keyScratch);
    proxy.placement = PlacementOf(proxy);
    proxy.placedStamp = proxy.object->transform.WorldStamp();
    proxy.placedBodyStamp = proxy.body->object->transform.WorldStamp();
    proxy.layer = proxy.object->layer;
    proxy.trigger = c.isTrigger;
    proxy.oneWay = !c.isTrigger && HasOneWay(*proxy.object);
    // Normalizing drops the scale: a linear part scaling by (2, 3) maps (0, 1) to (0, 3), and up
    // stays (0, 1). A quarter turn counterclockwise gives (-1, 0).
    const Vec2 up = Normalized(proxy.placement.linear * Vec2(0, 1));
    proxy.upInBody = b2Vec2(up.x, up.y);
    proxy.rebuild = false;

    shapeScratch.clear();
    std::string why = c.BuildShapes(shapeScratch);
    if (why.empty()) {
        FixtureStyle style;
        style.density = c.density;
        proxy.density = c.density;
        style.friction = c.friction;
        style.restitution = c.bounciness;
        style.sensor = c.isTrigger;
        style.userData = reinterpret_cast<std::uintptr_t>(&proxy);
        why = AddFixtures(*proxy.body->body, shapeScratch, proxy.placement, style, proxy.fixtures);
    }
    // Judged by the fixtures, whatever `why` says.
    proxy.refused = proxy.fixtures.empty();
    // DestroyFixtures noted the box covered before; this notes the new one, so a move or reshaping
    // reports both places.
    NoteGeometry(proxy);
    if (!why.empty()) {
        const std::string text = "collider on " + proxy.object->Path() + ": " + why;
        scene.Context().log.WarningOnce(text, text);
    }
    proxy.body->massDirty = true;
}

void WorldState::DestroyFixtures(ColliderProxy& proxy) {
    // RemoveBodyProxy empties this list when it nulls proxy.body, so this return also keeps a
    // collider without a body from dereferencing null below.
    if (proxy.fixtures.empty()) {
        return;
    }
    // Noted first: once the fixtures are destroyed there is no box left to measure.
    NoteGeometry(proxy);
    for (b2Fixture* f : proxy.fixtures) {
        proxy.body->body->DestroyFixture(f);
    }
    proxy.fixtures.clear();
    proxy.body->massDirty = true;
}

void WorldState::RemoveProxy(ColliderProxy& proxy) {
    DestroyFixtures(proxy);
    Collider* c = proxy.collider;
    if (BodyProxy* body = proxy.body) {
        std::erase(body->colliders, &proxy);
        if (body->staticOwner == c) {
            RemoveBodyProxy(*body);
        }
    }
    c->proxy = nullptr;
    auto it =
        std::find_if(colliders.begin(), colliders.end(), [&](const auto& p) { return p.get() == &proxy; });
    if (it != colliders.end()) {
        // This frees the proxy that the parameter refers to, so neither this method nor its
        // callers may use it afterwards.
        colliders.erase(it);
    }
}

void WorldState::RemoveBodyProxy(BodyProxy& proxy) {
    NoteGeometryOf(proxy); // fixtures still there go with the body
    for (ColliderProxy* member : proxy.colliders) {
        // DestroyBody frees the fixtures itself. Members must drop their pointers now, or a later
        // DestroyFixtures would free them again.
        member->body = nullptr;
        member->fixtures.clear();
    }
    if (proxy.freezeJoint) {
        world.DestroyJoint(proxy.freezeJoint);
        proxy.freezeJoint = nullptr;
    }
    world.DestroyBody(proxy.body);
    if (proxy.rigidBody) {
        proxy.rigidBody->proxy = nullptr;
    }
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](const auto& b) { return b.get() == &proxy; });
    if (it != bodies.end()) {
        bodies.erase(it);
    }
}

void WorldState::Reassign() {
    reorder = true;
    // Objects may have changed parents: no stamp taken before can be compared with one taken now.
    for (auto& b : bodies) {
        b->depth = Depth(*b->object);
        b->readStamp = kUnread;
    }
    for (auto& p : colliders) {
        p->placedStamp = kUnread;
    }
    // Attach and LeaveCollider can change `colliders`, so the loop runs over a copy and looks each
    // proxy up again. Exits sent by LeaveCollider may have led to a later collider's removal.
    std::vector<Collider*> all;
    all.reserve(colliders.size());
    for (auto& p : colliders) {
        all.push_back(p->collider);
    }
    for (Collider* c : all) {
        ColliderProxy* proxy = c->proxy;
        if (!proxy) {
            continue;
        }
        RigidBody* now = c->AttachedBody().Get();
        // Null equals null here: a collider on its own static body that still has no rigid body
        // stays as it is.
        if (now == proxy->body->rigidBody) {
            continue;
        }
        if (!now) {
            Attach(*proxy, NewStaticBody(*c));
        } else if (Live(*now)) {
            Attach(*proxy, *EnsureBody(*now));
        } else {
            // Its new body is inactive, so the collider leaves until that body enters.
            LeaveCollider(*c);
        }
    }
}

void WorldState::ApplyMass(BodyProxy& proxy) {
    // Cleared even when the return below is taken, so Step does not come back to static and
    // kinematic bodies each time.
    proxy.massDirty = false;
    b2Body& body = *proxy.body;
    if (!proxy.rigidBody || body.GetType() != b2_dynamicBody) {
        return;
    }
    // The colliders' densities give the distribution, scaled to the explicit mass.
    const float mass = proxy.rigidBody->mass;
    // A mass that is zero, negative or not finite counts as 1, and a larger one is capped at
    // kMaxDensity. Densities come from the proxies, as the fixtures do not carry them.
    const b2MassData data =
        SafeMassData(body, std::isfinite(mass) && mass > 0 ? std::min(mass, kMaxDensity) : 1.0f,
                     [](const b2Fixture& f) { return ProxyOf(const_cast<b2Fixture*>(&f))->density; });
    body.SetMassData(&data);
}

void WorldState::ChangeType(BodyProxy& proxy, b2BodyType type) {
    b2Body& body = *proxy.body;
    if (body.GetType() == type) {
        return;
    }
    NoteGeometryOf(proxy); // as fixed geometry before (if it was)
    body.SetType(type);
    NoteGeometryOf(proxy); // and after (if it is now)
    // SetType makes Box2D recompute the mass from its own fixture densities, so the explicit mass
    // has to be put back.
    ApplyMass(proxy);
    UpdateFreezeJoint(proxy, true);
    // SetType drops the body's contacts without asking for new ones; a transform write does, so the
    // pairs are back before the next step's contacts are worked out (no false exit and enter).
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

void WorldState::ApplyConstraints(BodyProxy& proxy) {
    // Needs a proxy with a rigidBody; a static collider's body has none.
    const bool fixed = Has(proxy.rigidBody->constraints, BodyConstraints::FreezeRotation);
    if (proxy.body->IsFixedRotation() != fixed) {
        proxy.body->SetFixedRotation(fixed);
        // SetFixedRotation also resets Box2D's mass data.
        ApplyMass(proxy);
    }
    UpdateFreezeJoint(proxy, false);
}

// Keeps at most one joint in line with the constraints. Both axes frozen take a revolute joint,
// which pins the origin but lets the body turn; one axis takes a wheel joint, which leaves the
// other axis and rotation free. With `reanchor` even a fitting joint is replaced, so that it holds
// the body where it is now.
void WorldState::UpdateFreezeJoint(BodyProxy& proxy, bool reanchor) {
    b2Body& body = *proxy.body;
    const BodyConstraints set = proxy.rigidBody ? proxy.rigidBody->constraints : BodyConstraints::None;
    const bool fx = Has(set, BodyConstraints::FreezePositionX);
    const bool fy = Has(set, BodyConstraints::FreezePositionY);
    const bool wanted = (fx || fy) && body.GetType() == b2_dynamicBody;
    const b2JointType kind = fx && fy ? e_revoluteJoint : e_wheelJoint;
    const b2Vec2 axis = fx ? b2Vec2(0, 1) : b2Vec2(1, 0); // the axis left free
    if (proxy.freezeJoint) {
        // The axes are unit vectors along x or y, so the dot product is 1 for the same axis and 0
        // for the other. The anchor is not rotated, so its local axis is also the world axis.
        const bool same =
            wanted && !reanchor && proxy.freezeJoint->GetType() == kind &&
            (kind == e_revoluteJoint ||
             b2Dot(static_cast<b2WheelJoint*>(proxy.freezeJoint)->GetLocalAxisA(), axis) > 0.5f);
        if (same) {
            return;
        }
        world.DestroyJoint(proxy.freezeJoint);
        proxy.freezeJoint = nullptr;
    }
    if (!wanted) {
        return;
    }
    if (kind == e_revoluteJoint) {
        b2RevoluteJointDef def;
        def.Initialize(anchor, &body, body.GetPosition());
        proxy.freezeJoint = world.CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        def.Initialize(anchor, &body, body.GetPosition(), axis);
        proxy.freezeJoint = world.CreateJoint(&def);
    }
}

} // namespace platform::detail
