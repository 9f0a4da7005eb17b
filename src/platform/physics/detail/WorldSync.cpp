// Transforms to bodies before the step, bodies back to transforms after it, and the body features
// Box2D lacks (frozen axes, move-to-position) wrapped around the step.
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/detail/WorldState.hpp"

#include <algorithm>

namespace platform::detail {

namespace {

bool SameMatrix(const glm::mat2& a, const glm::mat2& b) {
    return NearlySame(Affine2{a, Vec2(0, 0)}, Affine2{b, Vec2(0, 0)});
}

} // namespace

void WorldState::SyncBodies() {
    for (auto& owned : bodies) {
        BodyProxy& b = *owned;
        b.stamp = b.object->transform.WorldStamp();
        if (b.stamp != b.readStamp) {
            TakeMoves(b); // else nothing moved it since it was read: no teleport, no new mirror or scale
        }
        if (b.rigidBody) {
            // The step starts here: a teleported body is drawn from where it landed, not where it was.
            b.stepStartPosition = b.body->GetPosition();
            b.stepStartAngle = b.body->GetAngle();
        }
    }
}

void WorldState::TakeMoves(BodyProxy& b) {
    Vec2 position;
    float angle;
    glm::mat2 linear;
    ReadPose(b, position, angle, linear, nullptr);
    // Exact compare: anything but our own write-back moved the object (code, a moving parent).
    if (position != b.readPosition || angle != b.readAngle) {
        const bool carried = b.rigidBody && CarriedOnly(b);
        if (carried && b.body->GetType() == b2_dynamicBody) {
            const b2Vec2 cleared =
                ClearCarry(b, b.body->GetPosition(), b2Vec2(position.x, position.y), angle);
            if (cleared.x != position.x || cleared.y != position.y) {
                // Held back by a wall: the rider stays there and slides on its carrier.
                Transform& t = b.object->transform;
                t.SetPosition(Vec3(cleared.x, cleared.y, t.Position().z));
                ReadPose(b, position, angle, linear, nullptr);
                b.stamp = t.WorldStamp();
            }
        }
        NoteGeometryOf(b); // a fixed body moved by code: where it was
        b.body->SetTransform(b2Vec2(position.x, position.y), angle);
        NoteGeometryOf(b); // and where it is now
        b.readPosition = position;
        b.readAngle = angle;
        b.lastPosition = b.body->GetPosition();
        b.lastAngle = b.body->GetAngle();
        if (b.freezeJoint) {
            UpdateFreezeJoint(b, true); // frozen where code put it
        }
        if (b.rigidBody && !carried) {
            ++b.rigidBody->teleports;
        }
    }
    if (linear != b.readLinear) {
        b.readLinear = linear;
        const glm::mat2 residual = FrameResidual(linear, angle);
        if (!SameMatrix(residual, b.residual)) {
            b.residual = residual; // a flip or a scale change: colliders notice in SyncColliders
        }
    }
    b.readStamp = b.stamp;
}

void WorldState::SyncColliders() {
    for (auto& owned : colliders) {
        ColliderProxy& p = *owned;
        if (!p.body) {
            continue;
        }
        if (p.object->layer != p.layer) {
            NoteGeometry(p);
            p.layer = p.object->layer;
            NoteGeometry(p);
            for (b2Fixture* f : p.fixtures) {
                f->Refilter();
            }
            // Refilter drops pairs the matrix now forbids; a transform write finds new ones this step.
            b2Body& body = *p.body->body;
            body.SetTransform(body.GetPosition(), body.GetAngle());
        }
        ColliderKey(*p.collider, keyScratch);
        if (p.rebuild || !(p.key == keyScratch)) {
            Build(p);
            continue;
        }
        // The placement follows from the two transforms (and the body's residual, which changes only
        // with the body's transform): unchanged stamps, unchanged placement. Transforms do not change
        // while colliders are synced, so a collider on its body's object has its body's stamp.
        const std::uint64_t stamp = p.object->transform.WorldStamp();
        const std::uint64_t bodyStamp = p.object == p.body->object ? stamp : p.body->stamp;
        if (stamp == p.placedStamp && bodyStamp == p.placedBodyStamp) {
            continue;
        }
        if (!NearlySame(PlacementOf(p), p.placement)) {
            Build(p);
            continue;
        }
        p.placedStamp = stamp;
        p.placedBodyStamp = bodyStamp;
    }
}

void WorldState::PrepareMotion(float dt) {
    const b2Vec2 gravity = world.GetGravity();
    for (auto& owned : bodies) {
        BodyProxy& b = *owned;
        RigidBody* rb = b.rigidBody;
        if (!rb || b.body->GetType() == b2_staticBody) {
            continue;
        }
        b2Body& body = *b.body;
        const bool dynamic = body.GetType() == b2_dynamicBody;
        if (rb->moving) {
            b.heldVelocity = body.GetLinearVelocity();
            const b2Vec2 pos = body.GetPosition();
            b2Vec2 v((rb->moveTarget.x - pos.x) / dt, (rb->moveTarget.y - pos.y) / dt);
            if (dynamic) {
                // Undo what the step adds (gravity, forces) and takes away (drag) so the body lands on
                // target.
                const float invMass = body.GetMass() > 0 ? 1.0f / body.GetMass() : 0.0f;
                v *= 1.0f + dt * body.GetLinearDamping();
                v -= dt * (body.GetGravityScale() * gravity + invMass * b2Vec2(rb->force.x, rb->force.y));
            }
            if (rb->movingXOnly) {
                v.y = b.heldVelocity.y;
            }
            body.SetLinearVelocity(v);
        }
        if (rb->force != Vec2(0, 0)) {
            if (dynamic) {
                body.ApplyForceToCenter(b2Vec2(rb->force.x, rb->force.y), true);
            }
            rb->force = Vec2(0, 0);
        }
        const BodyConstraints frozen = rb->constraints;
        if (Has(frozen, BodyConstraints::FreezePositionX) || Has(frozen, BodyConstraints::FreezePositionY)) {
            b.frozenPosition = body.GetPosition();
            b2Vec2 v = body.GetLinearVelocity();
            if (Has(frozen, BodyConstraints::FreezePositionX)) {
                v.x = 0;
            }
            if (Has(frozen, BodyConstraints::FreezePositionY)) {
                v.y = 0;
            }
            body.SetLinearVelocity(v);
        }
    }
}

void WorldState::FinishMotion() {
    for (auto& owned : bodies) {
        BodyProxy& b = *owned;
        RigidBody* rb = b.rigidBody;
        if (!rb || b.body->GetType() == b2_staticBody) {
            continue;
        }
        b2Body& body = *b.body;
        if (rb->moving) {
            rb->moving = false;
            const float stepped = body.GetLinearVelocity().y;
            body.SetLinearVelocity(rb->movingXOnly ? b2Vec2(b.heldVelocity.x, stepped) : b.heldVelocity);
        }
        const BodyConstraints frozen = rb->constraints;
        const bool fx = Has(frozen, BodyConstraints::FreezePositionX);
        const bool fy = Has(frozen, BodyConstraints::FreezePositionY);
        if (!fx && !fy) {
            continue;
        }
        // Put the frozen coordinate back where it was and drop that part of the velocity, so a pushed
        // body does not creep.
        b2Vec2 pos = body.GetPosition();
        b2Vec2 v = body.GetLinearVelocity();
        if (fx) {
            pos.x = b.frozenPosition.x;
            v.x = 0;
        }
        if (fy) {
            pos.y = b.frozenPosition.y;
            v.y = 0;
        }
        if (pos.x != body.GetPosition().x || pos.y != body.GetPosition().y) {
            body.SetTransform(pos, body.GetAngle());
        }
        body.SetLinearVelocity(v);
    }
}

void WorldState::WriteBack() {
    if (reorder) {
        // Parents first: writing a parent moves its children, which then write their own poses.
        std::stable_sort(bodies.begin(), bodies.end(),
                         [](const auto& a, const auto& b) { return a->depth < b->depth; });
        reorder = false;
    }
    for (auto& owned : bodies) {
        BodyProxy& b = *owned;
        if (!b.rigidBody) {
            continue; // a static collider's own body: never moved by a step, never drawn from it
        }
        b.stepEndPosition = b.body->GetPosition();
        b.stepEndAngle = b.body->GetAngle();
        if (b.body->GetType() == b2_staticBody) {
            continue;
        }
        const b2Vec2 pos = b.body->GetPosition();
        const float angle = b.body->GetAngle();
        const bool moved = pos != b.lastPosition || angle != b.lastAngle;
        Transform& t = b.object->transform;
        // A child body may also have been carried off by its parent's write-back just now; it stays
        // where its own body is (only code moving a parent carries children along, in SyncBodies).
        Vec2 nowPosition = b.readPosition;
        float nowAngle = b.readAngle;
        bool displaced = false;
        if (t.Parent() && PoseMayHaveChanged(b)) {
            glm::mat2 linear;
            ReadPose(b, nowPosition, nowAngle, linear, nullptr);
            displaced = nowPosition != b.readPosition || nowAngle != b.readAngle;
        }
        if (!moved && !displaced) {
            continue;
        }
        if (!t.Parent()) {
            const Vec3 local = t.LocalPosition();
            t.SetLocalPosition(Vec3(pos.x, pos.y, local.z));
        } else {
            const Vec3 world = t.Position();
            t.SetPosition(Vec3(pos.x, pos.y, world.z));
        }
        if (angle != b.lastAngle || nowAngle != b.readAngle) {
            TurnInPlane(t, angle - nowAngle);
        }
        b.lastPosition = pos;
        b.lastAngle = angle;
        TakePose(b, nullptr);
    }
}

} // namespace platform::detail
