#pragma once
// A loaded scene: its objects, the order its components run in, and its routines.
//
// The frame, as the engine runs it (engine/Engine.cpp):
//   1. input for this frame            6. routines, delayed calls, delayed destructions
//   2. pending first ticks             7. animation
//   3. physics steps, each: first      8. late ticks (cameras)
//      ticks, physics ticks, step,     9. render
//      contacts                       10. purge destroyed objects, then a requested scene switch
//   4. UI events
//   5. frame ticks
// Within a phase components run by type priority, then in creation order (scene order for a load).
#include "platform/core/ComponentIndex.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Scheduler.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class RunContext;

// Per-scene engine state owned by the scene (the physics world, draw lists, ...).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
};

class Scene {
public:
    Scene(RunContext& context, std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    RunContext& Context() const { return context; }
    RoutineScheduler& Scheduler() { return scheduler; }

    // A new empty object, live at once (run-time creation).
    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    // A new object that gets no callbacks until Awaken (the loader builds with it).
    SceneObject& NewObject(std::string objectName, SceneObject* parent);
    // Deletes a tree that was never awakened (a refused template instance).
    void Discard(SceneObject& object);
    std::size_t RootCount() const { return roots.size(); }
    SceneObject& Root(std::size_t index) const { return *roots.at(index); }

    // First active object with the name / tag, depth-first over the roots in scene order.
    Ref<SceneObject> Find(std::string_view objectName) const;
    Ref<SceneObject> FindWithTag(std::string_view tag) const;
    std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) const;
    // "/A/B/C" from the roots, through inactive objects at every level.
    Ref<SceneObject> FindPath(std::string_view path) const;
    // First component of the type on an active object (its enabled flag is not looked at).
    template <typename T> Ref<T> FindFirst() const;
    // Every component of the type, in hierarchy pre-order; on active objects unless asked.
    template <typename T> std::vector<Ref<T>> FindAll(bool includeInactive = false) const;
    // Every component that is a T (or any of the Ts), on objects active or not, in hierarchy
    // pre-order (an object's components in their order). The scene keeps these lists
    // (ComponentIndex), so asking every frame is cheap. Valid until the end-of-frame purge.
    template <typename T> std::vector<T*> ComponentsOf() const;
    template <typename... Ts> std::vector<Component*> ComponentsOfAny() const;
    template <typename F> void VisitAll(F&& visit) const;

    // Destroys the object and its subtree at the end of the frame (or after `delay` seconds).
    // Until then it exists and keeps receiving calls; afterwards every reference to it is empty.
    void Destroy(SceneObject& object, float delay = 0);

    template <typename S> S* System() const;
    template <typename S> S& AddSystem(std::unique_ptr<S> system);

    // --- run by the engine loop ---
    // Created callbacks of every live component, then enabled callbacks, then first ticks queue.
    void Awaken(SceneObject& root);
    // The same for the whole scene at once, after a load.
    void AwakenAll();
    void RunFirstTicks();
    void RunPhysicsTicks();
    void RunFrameTicks();
    void RunLateTicks();
    void RunRoutines() { scheduler.Update(); }
    void Purge();
    std::size_t PendingDestroyCount() const { return pendingDestroy.size(); }
    // True while the scene is being unloaded (its objects' last callbacks are running).
    bool TearingDown() const { return tearingDown; }

    // Runs a callback; an engine error or exception stops only this callback and is logged.
    template <typename F> void Guard(const Component* component, std::string_view what, F&& fn);
    void ReportFailure(const Component* component, std::string_view what, std::string_view message);

    // --- used by SceneObject and Component ---
    void AdoptRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    void OnAttached(Component& component);
    void OnActivationChanged(const std::vector<SceneObject*>& changed, bool nowActive);
    void OnEnabledChanged(Component& component);
    long long HierarchyVersion() const { return hierarchyVersion; }
    void BumpHierarchy() { ++hierarchyVersion; }

private:
    template <typename... Ts> struct KindKey {};
    template <typename... Ts> static bool IsAnyOf(const Component& c) {
        return ((dynamic_cast<const Ts*>(&c) != nullptr) || ...);
    }
    template <typename... Ts> const std::vector<Component*>& Members() const {
        return index.Members(typeid(KindKey<Ts...>), &IsAnyOf<Ts...>);
    }
    enum class Tick : std::size_t { Physics, Frame, Late };
    static bool HasOwn(const Component& component, Tick tick);
    template <typename Hook> void RunPhase(Tick tick, Hook hook, std::string_view what);
    // The first active object, depth-first over the roots, that satisfies the predicate.
    template <typename Predicate> Ref<SceneObject> FindFirstActive(Predicate matches) const;
    static bool RunsBefore(const Component* a, const Component* b);
    void MergePending();
    void QueueFirstTick(Component& component);
    void MarkDying(SceneObject& object);
    // Components marked dying leave the run lists and the index.
    void DropDying();
    void DeleteObject(SceneObject& object);

    RunContext& context;
    std::string name;
    int buildIndex;
    RoutineScheduler scheduler;
    std::vector<std::unique_ptr<SceneObject>> roots;
    // Per tick, the components whose type has that hook of its own, by (priority, sequence).
    std::array<std::vector<Component*>, 3> ticking;
    std::vector<Component*> pending; // attached since the last phase
    std::vector<Ref<Component>> firstTicks;
    std::vector<Ref<SceneObject>> pendingDestroy;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems;
    mutable ComponentIndex index{*this};
    long long nextSequence = 0;
    long long hierarchyVersion = 0;
    bool tearingDown = false;
};

template <typename T> Ref<T> Scene::FindFirst() const {
    for (Component* c : Members<T>()) {
        if (c->Object().ActiveInHierarchy()) {
            return Ref<T>(static_cast<T*>(c));
        }
    }
    return {};
}

template <typename T> std::vector<Ref<T>> Scene::FindAll(bool includeInactive) const {
    std::vector<Ref<T>> out;
    for (Component* c : Members<T>()) {
        if (includeInactive || c->Object().ActiveInHierarchy()) {
            out.emplace_back(static_cast<T*>(c));
        }
    }
    return out;
}

template <typename T> std::vector<T*> Scene::ComponentsOf() const {
    const std::vector<Component*>& members = Members<T>();
    std::vector<T*> out;
    out.reserve(members.size());
    for (Component* c : members) {
        out.push_back(static_cast<T*>(c));
    }
    return out;
}

template <typename... Ts> std::vector<Component*> Scene::ComponentsOfAny() const {
    return Members<Ts...>();
}

template <typename F> void Scene::VisitAll(F&& visit) const {
    for (std::size_t i = 0; i < roots.size(); ++i) {
        roots[i]->VisitPreOrder(visit);
    }
}

template <typename Predicate> Ref<SceneObject> Scene::FindFirstActive(Predicate matches) const {
    Ref<SceneObject> found;
    VisitAll([&](SceneObject& o) {
        if (found || !o.ActiveInHierarchy()) {
            return false;
        }
        if (matches(o)) {
            found = Ref<SceneObject>(o);
            return false;
        }
        return true;
    });
    return found;
}

template <typename S> S* Scene::System() const {
    auto it = systems.find(typeid(S));
    return it == systems.end() ? nullptr : static_cast<S*>(it->second.get());
}

template <typename S> S& Scene::AddSystem(std::unique_ptr<S> system) {
    S& ref = *system;
    systems[typeid(S)] = std::move(system);
    return ref;
}

template <typename F> void Scene::Guard(const Component* component, std::string_view what, F&& fn) {
    try {
        fn();
    } catch (const MissingReference& e) {
        ReportFailure(component, what, e.what());
    } catch (const std::exception& e) {
        ReportFailure(component, what, e.what());
    }
}

} // namespace platform
