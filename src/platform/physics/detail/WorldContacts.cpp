// Contacts are worked out from the touching pairs after each step, not taken from Box2D's begin and end
// events: type toggles, rebuilt fixtures and re-enabled colliders all recreate Box2D contacts, which
// would otherwise read as an exit and an enter. Pairs are keyed by our collider ids, one record per
// pair however many fixtures touch, and dispatched in the order they started touching. A collider that
// leaves inside a contact callback (destroyed, deactivated, disabled) takes nothing from that step:
// its pairs still reach every side active when its turn comes, and their exits follow, once, after.
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/detail/B2Convert.hpp"
#include "platform/physics/detail/WorldState.hpp"

#include <algorithm>

namespace platform::detail {

namespace {

const char* PhaseName(ContactPhase phase, bool trigger) {
    switch (phase) {
    case ContactPhase::Enter:
        return trigger ? "trigger enter" : "collision enter";
    case ContactPhase::Stay:
        return trigger ? "trigger stay" : "collision stay";
    case ContactPhase::Exit:
        break;
    }
    return trigger ? "trigger exit" : "collision exit";
}

// Whether the component's type has the callback of its own (the others do nothing with it).
bool Hears(const Component& component, ContactPhase phase, bool trigger) {
    const ComponentHooks hooks = component.Type() ? component.Type()->hooks : ComponentHooks{};
    switch (phase) {
    case ContactPhase::Enter:
        return trigger ? hooks.triggerEnter : hooks.collisionEnter;
    case ContactPhase::Stay:
        return trigger ? hooks.triggerStay : hooks.collisionStay;
    case ContactPhase::Exit:
        break;
    }
    return trigger ? hooks.triggerExit : hooks.collisionExit;
}

// An object destroyed stays active until the end-of-frame purge: it still hears the contacts of the
// step it was destroyed in, and its own exits.
bool Receives(const SceneObject& object) {
    return object.ActiveInHierarchy();
}

} // namespace

void WorldState::Snapshot(PairRecord& pair, b2Contact& contact, const ColliderProxy& first) const {
    const ColliderProxy& a = first.id == pair.idA ? first : *ProxyOf(contact.GetFixtureB());
    const ColliderProxy& b = first.id == pair.idA ? *ProxyOf(contact.GetFixtureB()) : first;
    pair.bodyA = a.body->rigidBody;
    pair.bodyB = b.body->rigidBody;
    pair.velocityA = ToVec(a.body->body->GetLinearVelocity());
    pair.velocityB = ToVec(b.body->body->GetLinearVelocity());
    pair.pointCount = 0;
    pair.normalAtoB = Vec2(0, 0);
    if (pair.trigger || contact.GetManifold()->pointCount == 0) {
        return;
    }
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from its fixture A to its fixture B; ours from pair side a to side b.
    const bool flipped = ProxyOf(contact.GetFixtureA())->id != pair.idA;
    pair.normalAtoB = flipped ? -ToVec(manifold.normal) : ToVec(manifold.normal);
    pair.pointCount = std::min(contact.GetManifold()->pointCount, 2);
    for (int i = 0; i < pair.pointCount; ++i) {
        pair.points[static_cast<std::size_t>(i)] = ToVec(manifold.points[i]);
    }
}

void WorldState::CollectPairs() {
    if (needsCompact) {
        Compact();
    }
    ++stepCount;
    freshScratch.clear();
    passingSeen.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) {
            continue;
        }
        ColliderProxy* pa = ProxyOf(c->GetFixtureA());
        ColliderProxy* pb = ProxyOf(c->GetFixtureB());
        if (!pa || !pb || pa == pb) {
            continue;
        }
        const std::uint64_t key = PairKey(pa->id, pb->id);
        if (!c->IsEnabled() || passing.count(key)) {
            // Only one-way platforms switch contacts off: the pair is passing through.
            if (passing.count(key)) {
                passingSeen.insert(key);
            }
            continue;
        }
        const bool trigger = pa->trigger || pb->trigger;
        auto found = pairIndex.find(key);
        if (found != pairIndex.end()) {
            PairRecord& pair = pairs[found->second];
            if (pair.seenStep != stepCount) {
                pair.seenStep = stepCount;
                pair.changedKind = pair.trigger != trigger;
                const bool kind = pair.trigger;
                pair.trigger = trigger;
                Snapshot(pair, *c, *pa);
                pair.trigger = kind; // the old kind still ends first
            }
            continue;
        }
        PairRecord pair;
        pair.key = key;
        const bool aFirst = pa->id < pb->id;
        pair.a = aFirst ? pa->collider : pb->collider;
        pair.b = aFirst ? pb->collider : pa->collider;
        pair.idA = aFirst ? pa->id : pb->id;
        pair.idB = aFirst ? pb->id : pa->id;
        pair.trigger = trigger;
        pair.seenStep = stepCount;
        Snapshot(pair, *c, *pa);
        pairIndex.emplace(key, static_cast<std::uint32_t>(pairs.size()));
        freshScratch.push_back(pairs.size());
        pairs.push_back(pair);
    }
    passing.swap(passingSeen);

    // Pairs that start in the same step go in collider order, whatever order Box2D found them in.
    if (freshScratch.size() > 1) {
        const auto first = pairs.begin() + static_cast<std::ptrdiff_t>(freshScratch.front());
        std::sort(first, pairs.end(), [](const PairRecord& x, const PairRecord& y) {
            return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
        });
        for (std::size_t i = freshScratch.front(); i < pairs.size(); ++i) {
            pairIndex[pairs[i].key] = static_cast<std::uint32_t>(i);
        }
    }
}

void WorldState::DispatchPairs() {
    ++dispatchDepth;
    const std::size_t count = pairs.size();
    for (std::size_t i = 0; i < count; ++i) {
        PairRecord& pair = pairs[i];
        if (pair.state == PairState::Over) {
            continue;
        }
        if (pair.seenStep != stepCount) {
            if (pair.state == PairState::Touching) {
                pair.state = PairState::Over;
                needsCompact = true;
                DeliverBoth(pair, ContactPhase::Exit);
            }
            continue; // a leaving pair's exits are sent below
        }
        // A pair whose collider has left in an earlier callback still gets this step's callbacks.
        ContactPhase phase = ContactPhase::Stay;
        if (pair.fresh) {
            pair.fresh = false;
            phase = ContactPhase::Enter;
        } else if (pair.changedKind) {
            // A collider became a trigger (or stopped being one) while touching.
            pair.changedKind = false;
            DeliverBoth(pair, ContactPhase::Exit);
            pair.trigger = !pair.trigger;
            phase = ContactPhase::Enter;
        }
        DeliverBoth(pair, phase);
    }
    SendLeavingExits();
    --dispatchDepth;
    if (dispatchDepth == 0 && needsCompact) {
        Compact();
    }
}

void WorldState::EndPairsOf(const Collider& collider, bool withExits) {
    const bool announce = withExits && !TearingDown();
    for (PairRecord& pair : pairs) {
        if (pair.state == PairState::Over || (pair.a != &collider && pair.b != &collider)) {
            continue;
        }
        if (!announce) {
            pair.state = PairState::Over;
        } else if (pair.state == PairState::Touching) {
            pair.state = PairState::Leaving;
            exitsDue = true;
        }
        needsCompact = true;
    }
    if (const ColliderProxy* proxy = collider.proxy) {
        std::erase_if(passing, [&](std::uint64_t key) {
            return static_cast<std::uint32_t>(key >> 32) == proxy->id ||
                   static_cast<std::uint32_t>(key) == proxy->id;
        });
    }
}

void WorldState::SendDueExits() {
    if (dispatchDepth > 0 || !exitsDue) {
        return;
    }
    ++dispatchDepth;
    SendLeavingExits();
    --dispatchDepth;
    if (needsCompact) {
        Compact();
    }
}

void WorldState::SendLeavingExits() {
    // In pair order; an exit callback may make more pairs leave, those go out in a further pass.
    while (exitsDue) {
        exitsDue = false;
        for (PairRecord& pair : pairs) {
            if (pair.state == PairState::Leaving) {
                pair.state = PairState::Over;
                DeliverBoth(pair, ContactPhase::Exit);
            }
        }
    }
}

void WorldState::DeliverBoth(PairRecord& pair, ContactPhase phase) {
    Deliver(pair, phase, true);
    Deliver(pair, phase, false);
}

void WorldState::Deliver(PairRecord& pair, ContactPhase phase, bool sideA) {
    Collider& self = sideA ? *pair.a : *pair.b;
    Collider& other = sideA ? *pair.b : *pair.a;
    RigidBody* selfBody = sideA ? pair.bodyA : pair.bodyB;
    RigidBody* otherBody = sideA ? pair.bodyB : pair.bodyA;
    bool& heard = sideA ? pair.heardA : pair.heardB;
    if (phase == ContactPhase::Enter) {
        heard = Receives(self.Object());
    } else if (phase == ContactPhase::Exit) {
        if (!heard) {
            return; // never told of the contact (inactive when its enter went out)
        }
        heard = false;
    }
    const bool trigger = pair.trigger;

    Collision hit;
    if (!trigger) {
        hit.collider = &other;
        hit.rigidBody = otherBody;
        hit.object = otherBody ? &otherBody->Object() : &other.Object();
        hit.ownCollider = &self;
        hit.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        if (phase != ContactPhase::Exit) {
            hit.normal = sideA ? -pair.normalAtoB : pair.normalAtoB;
            hit.pointCount = pair.pointCount;
            hit.points = pair.points;
        }
    }
    const char* what = PhaseName(phase, trigger);

    SceneObject* receivers[2] = {&self.Object(), selfBody ? &selfBody->Object() : nullptr};
    if (receivers[1] == receivers[0]) {
        receivers[1] = nullptr;
    }
    FrameTimes& times = scene.Context().times;
    for (SceneObject* object : receivers) {
        if (!object || !Receives(*object)) {
            continue;
        }
        // Index loop: a callback may add components; those added now wait for the next contact.
        const std::size_t count = object->Components().size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!Receives(*object)) {
                break;
            }
            Component* target = object->Components()[i].get();
            if (!Hears(*target, phase, trigger)) {
                continue;
            }
            TimedPart callback(times, FramePart::GameLogic);
            scene.Guard(target, what, [&] {
                if (trigger) {
                    switch (phase) {
                    case ContactPhase::Enter:
                        target->OnTriggerEnter(other);
                        break;
                    case ContactPhase::Stay:
                        target->OnTriggerStay(other);
                        break;
                    case ContactPhase::Exit:
                        target->OnTriggerExit(other);
                        break;
                    }
                } else {
                    switch (phase) {
                    case ContactPhase::Enter:
                        target->OnCollisionEnter(hit);
                        break;
                    case ContactPhase::Stay:
                        target->OnCollisionStay(hit);
                        break;
                    case ContactPhase::Exit:
                        target->OnCollisionExit(hit);
                        break;
                    }
                }
            });
        }
    }
}

void WorldState::Compact() {
    std::erase_if(pairs, [](const PairRecord& p) { return p.state == PairState::Over; });
    pairIndex.clear();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairIndex.emplace(pairs[i].key, static_cast<std::uint32_t>(i));
    }
    needsCompact = false;
}

} // namespace platform::detail
