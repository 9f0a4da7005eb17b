/*
 * Owns a scene's object trees and takes their components through creation, ticking and
 * destruction. An attached component enters the index and `pending`; the next tick phase sorts it
 * into the lists of the ticks its type has. It is ticked only after its first tick has run, so
 * RunFirstTicks has to come before a phase for new components to take part. Destroy with no delay
 * just flags and queues a tree, and Purge later runs the last callbacks, marks the components
 * dying, drops them from the lists and frees the objects, in that order.
 */
#include "platform/core/Scene.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/TypeRegistry.hpp"

#include <algorithm>

namespace platform {

Scene::Scene(RunContext& ctx, std::string sceneName, int index)
    : context(ctx), name(std::move(sceneName)), buildIndex(index), scheduler(*this) {}

Scene::~Scene() {
    // Set before any callback, so code called from OnDisabled or OnDestroyed can ask
    // TearingDown().
    tearingDown = true;
    // Disabled and destroyed callbacks run while every object still exists; then objects go,
    // and only then the systems they live in.
    for (auto& root : roots) {
        root->VisitPreOrder([&](SceneObject& o) {
            for (auto& c : o.components) {
                if (c->created && c->enabled && o.activeInHierarchy) {
                    Guard(c.get(), "disabled", [&] { c->OnDisabled(); });
                }
            }
            return true;
        });
    }
    for (auto& root : roots) {
        root->VisitPreOrder([&](SceneObject& o) {
            for (auto& c : o.components) {
                scheduler.ForgetOwner(*c);
                if (c->created) {
                    Guard(c.get(), "destroyed", [&] { c->OnDestroyed(); });
                }
                c->dying = true;
            }
            return true;
        });
    }
    // These lists hold raw component pointers, so they are emptied before `roots` frees the
    // components.
    for (auto& list : ticking) {
        list.clear();
    }
    pending.clear();
    index.Clear();
    roots.clear();
    systems.clear();
}

SceneObject& Scene::NewObject(std::string objectName, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(objectName));
    SceneObject& object = *owned;
    AdoptRoot(std::move(owned));
    if (parent) {
        object.SetParent(parent, false);
    }
    return object;
}

// The object has no components yet, so marking it live is enough: OnAttached then sends the
// callbacks as each component arrives.
SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    SceneObject& object = NewObject(std::move(objectName), parent);
    object.live = true;
    return object;
}

// Sends no callbacks. Components enter `pending` and the index even on an object that is not live,
// so they must leave both before the tree is deleted.
void Scene::Discard(SceneObject& object) {
    MarkDying(object);
    DropDying();
    DeleteObject(object);
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) {
    object->parent = nullptr;
    object->transform.parent = nullptr;
    roots.push_back(std::move(object));
    ++hierarchyVersion;
}

// Hands ownership to the caller, who deletes the object by dropping the result. Returns null and
// changes nothing when the object is not a root.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    roots.erase(it);
    ++hierarchyVersion;
    return owned;
}

Ref<SceneObject> Scene::Find(std::string_view objectName) const {
    return FindFirstActive([&](const SceneObject& o) { return o.name == objectName; });
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) const {
    return FindFirstActive([&](const SceneObject& o) { return o.tag == tag; });
}

std::vector<Ref<SceneObject>> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Ref<SceneObject>> out;
    VisitAll([&](SceneObject& o) {
        // Descendants of an inactive object are inactive too, so there is nothing to collect below
        // it.
        if (!o.ActiveInHierarchy()) {
            return false;
        }
        if (o.tag == tag) {
            out.emplace_back(o);
        }
        return true;
    });
    return out;
}

// For "/A/B/C" the leading slash is dropped, "A" is matched against the roots and "B/C" goes to
// that root's FindDescendant. The first root named "A" decides the result, even if that is empty.
Ref<SceneObject> Scene::FindPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->name == first) {
            if (slash == std::string_view::npos) {
                return Ref<SceneObject>(*root);
            }
            return root->FindDescendant(path.substr(slash + 1));
        }
    }
    return {};
}

void Scene::Destroy(SceneObject& object, float delay) {
    if (delay > 0) {
        scheduler.DestroyLater(object, delay);
        return;
    }
    // The flag is set on the whole subtree, so a second request for the object or for one of its
    // descendants queues nothing.
    if (object.destroyRequested) {
        return;
    }
    // Components are gathered before any callback runs, so a callback that adds children or
    // components cannot disturb the walk.
    std::vector<Component*> leaving;
    object.VisitPreOrder([&](SceneObject& o) {
        o.destroyRequested = true;
        for (auto& c : o.components) {
            leaving.push_back(c.get());
        }
        return true;
    });
    for (Component* c : leaving) {
        Guard(c, "destroy", [&] { c->OnDestroyRequested(); });
    }
    pendingDestroy.emplace_back(object);
}

void Scene::Awaken(SceneObject& root) {
    std::vector<SceneObject*> active;
    root.VisitPreOrder([&](SceneObject& o) {
        // Inactive objects become live too; otherwise OnActivationChanged would pass over them
        // when they are activated later.
        o.live = true;
        if (o.activeInHierarchy) {
            active.push_back(&o);
        }
        return true;
    });
    OnActivationChanged(active, true);
}

// Gathers all roots into one batch, so created callbacks run across the whole scene before the
// first enabled callback. Calling Awaken root by root would mix the two.
void Scene::AwakenAll() {
    std::vector<SceneObject*> active;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        roots[i]->VisitPreOrder([&](SceneObject& o) {
            o.live = true;
            if (o.activeInHierarchy) {
                active.push_back(&o);
            }
            return true;
        });
    }
    OnActivationChanged(active, true);
}

// On an object that is not yet live or active this only registers the component;
// OnActivationChanged sends the callbacks later. The sequence number settles the run order between
// equal priorities.
void Scene::OnAttached(Component& component) {
    component.sequence = nextSequence++;
    component.priority = component.type ? component.type->priority : 0;
    pending.push_back(&component);
    index.Attached(component);
    SceneObject& object = component.Object();
    if (!object.live || !object.activeInHierarchy) {
        return;
    }
    // Set before the call, so an activation change made inside OnCreated does not run it a second
    // time.
    component.created = true;
    Guard(&component, "created", [&] { component.OnCreated(); });
    // Checked again because OnCreated may have disabled the component or deactivated its object.
    if (component.enabled && object.activeInHierarchy && !component.dying) {
        Guard(&component, "enabled", [&] { component.OnEnabled(); });
        QueueFirstTick(component);
    }
}

// Works on a snapshot of references, since callbacks may add components or change activation. Each
// state is therefore read again just before its call. OnCreated runs only on the first activation,
// OnEnabled on each one.
void Scene::OnActivationChanged(const std::vector<SceneObject*>& changed, bool nowActive) {
    std::vector<Ref<Component>> affected;
    for (SceneObject* o : changed) {
        if (!o->live) {
            continue;
        }
        for (auto& c : o->components) {
            affected.emplace_back(c.get());
        }
    }
    if (nowActive) {
        // Every created callback of the newly active subtree, then the enabled ones.
        for (auto& ref : affected) {
            if (Component* c = ref.Get(); c && !c->created && c->owner->activeInHierarchy) {
                c->created = true;
                Guard(c, "created", [&] { c->OnCreated(); });
            }
        }
        for (auto& ref : affected) {
            if (Component* c = ref.Get(); c && c->created && c->enabled && c->owner->activeInHierarchy) {
                Guard(c, "enabled", [&] { c->OnEnabled(); });
                QueueFirstTick(*c);
            }
        }
        return;
    }
    for (auto& ref : affected) {
        if (Component* c = ref.Get()) {
            // Routines stop even for a disabled component, because they depend on the object being
            // active and not on the enabled flag.
            scheduler.StopAll(*c);
            if (c->created && c->enabled) {
                Guard(c, "disabled", [&] { c->OnDisabled(); });
            }
        }
    }
}

void Scene::OnEnabledChanged(Component& component) {
    SceneObject& object = component.Object();
    // Without a created callback yet, only the flag counts: OnActivationChanged reads it when the
    // object becomes active.
    if (!object.live || !object.activeInHierarchy || !component.created) {
        return;
    }
    if (component.enabled) {
        Guard(&component, "enabled", [&] { component.OnEnabled(); });
        QueueFirstTick(component);
    } else {
        Guard(&component, "disabled", [&] { component.OnDisabled(); });
    }
}

// A component gets one first tick in its life, and the queued flag keeps repeated enabling from
// adding it twice.
void Scene::QueueFirstTick(Component& component) {
    if (component.firstTickDone || component.firstTickQueued) {
        return;
    }
    component.firstTickQueued = true;
    firstTicks.emplace_back(component);
}

void Scene::RunFirstTicks() {
    // First ticks may create objects whose first ticks must also run before the next tick.
    for (int round = 0; round < 64 && !firstTicks.empty(); ++round) {
        auto batch = std::move(firstTicks);
        firstTicks.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) {
                continue;
            }
            // Cleared even when the component is skipped below, so one that is inactive now can be
            // queued again when it is next enabled.
            c->firstTickQueued = false;
            if (c->dying || c->firstTickDone || !c->IsActiveAndEnabled()) {
                continue;
            }
            c->firstTickDone = true;
            Guard(c, "first tick", [&] { c->OnFirstTick(); });
        }
    }
}

// Lower priority values run first, then older components: priority -5 with sequence 9 precedes
// priority 0 with sequence 2, which precedes priority 0 with sequence 7.
bool Scene::RunsBefore(const Component* a, const Component* b) {
    return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
}

bool Scene::HasOwn(const Component& component, Tick tick) {
    const ComponentHooks hooks = component.type ? component.type->hooks : ComponentHooks{};
    switch (tick) {
    case Tick::Physics:
        return hooks.physicsTick;
    case Tick::Frame:
        return hooks.frameTick;
    case Tick::Late:
        break;
    }
    return hooks.lateTick;
}

void Scene::MergePending() {
    if (pending.empty()) {
        return;
    }
    std::erase_if(pending, [](const Component* c) { return c->dying; });
    std::sort(pending.begin(), pending.end(), RunsBefore);
    for (std::size_t t = 0; t < ticking.size(); ++t) {
        std::vector<Component*>& list = ticking[t];
        // Kept as an offset because push_back may reallocate and invalidate iterators. Both halves
        // are already sorted, so a merge suffices: priorities 0, 10 joined by -1, 5 become -1, 0,
        // 5, 10.
        const auto middle = static_cast<std::ptrdiff_t>(list.size());
        for (Component* c : pending) {
            if (HasOwn(*c, static_cast<Tick>(t))) {
                list.push_back(c);
            }
        }
        std::inplace_merge(list.begin(), list.begin() + middle, list.end(), RunsBefore);
    }
    pending.clear();
}

template <typename Hook> void Scene::RunPhase(Tick tick, Hook hook, std::string_view what) {
    MergePending();
    // Components attached during the phase wait in `pending`, so this list does not change here.
    const std::vector<Component*>& list = ticking[static_cast<std::size_t>(tick)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Read just before each call, so a component disabled by an earlier one in the same phase
        // is already skipped.
        if (c->dying || !c->firstTickDone || !c->enabled || !c->owner->activeInHierarchy) {
            continue;
        }
        Guard(c, what, [&] { (c->*hook)(); });
    }
}

void Scene::RunPhysicsTicks() {
    RunPhase(Tick::Physics, &Component::OnPhysicsTick, "physics tick");
}
void Scene::RunFrameTicks() {
    RunPhase(Tick::Frame, &Component::OnFrameTick, "frame tick");
}
void Scene::RunLateTicks() {
    RunPhase(Tick::Late, &Component::OnLateTick, "late tick");
}

void Scene::MarkDying(SceneObject& object) {
    object.VisitPreOrder([&](SceneObject& o) {
        for (auto& c : o.components) {
            scheduler.ForgetOwner(*c);
            c->dying = true;
        }
        return true;
    });
}

void Scene::Purge() {
    // A Destroy made inside a last callback lands in the emptied queue and is handled in the next
    // round. After 16 rounds the rest waits for the next Purge.
    for (int round = 0; round < 16 && !pendingDestroy.empty(); ++round) {
        auto batch = std::move(pendingDestroy);
        pendingDestroy.clear();
        // Callbacks first, while every doomed object still exists.
        for (auto& ref : batch) {
            SceneObject* object = ref.Get();
            if (!object) {
                continue;
            }
            const bool wasActive = object->activeInHierarchy;
            object->VisitPreOrder([&](SceneObject& o) {
                for (auto& c : o.components) {
                    if (c->dying) {
                        continue;
                    }
                    if (wasActive && o.activeInHierarchy && c->created && c->enabled) {
                        Guard(c.get(), "disabled", [&] { c->OnDisabled(); });
                    }
                    if (c->created) {
                        Guard(c.get(), "destroyed", [&] { c->OnDestroyed(); });
                    }
                }
                return true;
            });
        }
        for (auto& ref : batch) {
            if (SceneObject* object = ref.Get()) {
                MarkDying(*object);
            }
        }
        DropDying();
        // References are resolved again because deleting a parent also deletes a child queued in
        // the same batch.
        for (auto& ref : batch) {
            if (SceneObject* object = ref.Get()) {
                DeleteObject(*object);
            }
        }
    }
}

// Must run between MarkDying and DeleteObject, or the lists would keep pointers to freed
// components. `firstTicks` holds references instead, and RunFirstTicks skips the empty ones.
void Scene::DropDying() {
    const auto dying = [](const Component* c) { return c->dying; };
    for (auto& list : ticking) {
        std::erase_if(list, dying);
    }
    std::erase_if(pending, dying);
    index.Drop(dying);
}

void Scene::DeleteObject(SceneObject& object) {
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* parent = object.parent) {
        auto& siblings = parent->children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
        if (it != siblings.end()) {
            // Ownership moves out before the erase, so the object is destroyed only after the
            // sibling list is consistent again.
            owned = std::move(*it);
            siblings.erase(it);
        }
        ++hierarchyVersion;
    } else {
        owned = ReleaseRoot(object);
    }
    // `owned` deletes the object, its components and its subtree here.
}

// A null or ownerless component is reported under "(scene)". A tick that fails the same way every
// frame produces the same text each time.
void Scene::ReportFailure(const Component* component, std::string_view what, std::string_view message) {
    std::string where = "(scene)";
    std::string type;
    if (component && component->owner) {
        where = component->owner->Path();
        type = component->TypeName();
    }
    const std::string text = std::string(what) + " of " + type + " on " + where + ": " + std::string(message);
    context.log.WarningOnce(text, text);
}

} // namespace platform
