#pragma once
// A node of the scene: name, tag, layer, active flag, parent and ordered children, a transform,
// and the components it owns.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class Scene;
class TypeInfo;

class SceneObject : public Trackable {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform;

    Scene& GetScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Deactivation takes the whole subtree along: disabled callbacks, routines ended, colliders and
    // sounds leave. First activation of an object inactive since load runs created callbacks.
    void SetActive(bool active);
    // True between a destroy call and the end-of-frame purge.
    bool IsDestroyed() const { return destroyRequested; }

    SceneObject* Parent() const { return parent; }
    // Moves the object under a new parent (nullptr = a root), keeping its world pose by default.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    // A direct child by name, active or not.
    Ref<SceneObject> FindChild(std::string_view childName) const;
    // A descendant by relative path "A/B/C", through inactive objects.
    Ref<SceneObject> FindDescendant(std::string_view path) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // "/Root/Child/Leaf".
    std::string Path() const;

    // Adds a component; on a live object its created and enabled callbacks run before this returns.
    template <typename T> T& AddComponent();
    Component& AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <typename T> Ref<T> GetComponent() const;
    template <typename T> std::vector<Ref<T>> GetComponents() const;
    // Self first, then ancestors.
    template <typename T> Ref<T> GetComponentInParent() const;
    // Self first, then descendants depth-first; inactive objects skipped unless asked.
    template <typename T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    // All on self and descendants, depth-first pre-order, children in sibling order.
    template <typename T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    // Visits self and descendants in pre-order; the visitor returns false to skip a subtree.
    template <typename F> void VisitPreOrder(F&& visit);

private:
    friend class Scene;
    friend class Component;
    friend class ComponentIndex;

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    void RecomputeActive(bool parentActive, std::vector<SceneObject*>& changed);

    Scene* scene;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool live = false; // lifecycle started: callbacks run for changes from now on
    bool destroyRequested = false;
    std::uint32_t hierarchyOrder = 0; // place in the scene's pre-order, kept by ComponentIndex
};

const TypeInfo* TypeInfoFor(std::type_index type);

template <typename T> T& SceneObject::AddComponent() {
    return static_cast<T&>(Attach(std::make_unique<T>(), TypeInfoFor(typeid(T))));
}

template <typename T> Ref<T> SceneObject::GetComponent() const {
    for (const auto& c : components) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            return Ref<T>(typed);
        }
    }
    return {};
}

template <typename T> std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            out.emplace_back(typed);
        }
    }
    return out;
}

template <typename T> Ref<T> SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent) {
        if (auto found = o->GetComponent<T>()) {
            return found;
        }
    }
    return {};
}

template <typename T> Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) {
        return {};
    }
    if (auto found = GetComponent<T>()) {
        return found;
    }
    for (const auto& child : children) {
        if (auto found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return {};
}

template <typename T> std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    const_cast<SceneObject*>(this)->VisitPreOrder([&](SceneObject& o) {
        if (!includeInactive && !o.activeInHierarchy) {
            return false;
        }
        for (const auto& c : o.components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                out.emplace_back(typed);
            }
        }
        return true;
    });
    return out;
}

template <typename F> void SceneObject::VisitPreOrder(F&& visit) {
    if (!visit(*this)) {
        return;
    }
    // Index loop: a visitor may add children.
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->VisitPreOrder(visit);
    }
}

template <typename T> Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T> Ref<T> Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}
template <typename T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}

} // namespace platform
