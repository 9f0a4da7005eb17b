/*
 * Holds the object tree together: ownership, activation, paths and components. An object owns its
 * children and components while the scene owns the roots, so a move has to hand the owning pointer
 * across. activeInHierarchy is a cached value, true when the object and its ancestors are all
 * active; SetActive and SetParent refresh it through RecomputeActive and then report the changed
 * objects to the scene in one call.
 */
#include "platform/core/SceneObject.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"

#include <algorithm>

namespace platform {

const TypeInfo* TypeInfoFor(std::type_index type) {
    return TypeRegistry::Instance().Find(type);
}

SceneObject::SceneObject(Scene& s, std::string objectName) : name(std::move(objectName)), scene(&s) {}

SceneObject::~SceneObject() {
    // Components go before children, in reverse order of attachment.
    while (!components.empty()) {
        components.pop_back();
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    std::vector<SceneObject*> changed;
    RecomputeActive(parent ? parent->activeInHierarchy : true, changed);
    if (!changed.empty()) {
        scene->OnActivationChanged(changed, activeInHierarchy);
    }
}

// Can stop when the value is unchanged because the children already agree with it. Objects are
// listed parent first and end in the same state, which is why OnActivationChanged takes one flag
// for the whole list.
void SceneObject::RecomputeActive(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) {
        return;
    }
    activeInHierarchy = now;
    changed.push_back(this);
    for (auto& child : children) {
        child->RecomputeActive(now, changed);
    }
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent; o; o = o->parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent) {
        return;
    }
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this))) {
        scene->Context().log.Warning("cannot parent " + Path() + " under its own descendant");
        return;
    }
    const Vec3 worldPosition = transform.Position();
    const Quat worldRotation = transform.Rotation();
    const Vec3 worldScale = transform.LossyScale();

    // Keeps this object alive between the two lists; erasing its slot without first moving the
    // pointer out would destroy it.
    std::unique_ptr<SceneObject> owned;
    if (parent) {
        auto& siblings = parent->children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = scene->ReleaseRoot(*this);
    }
    if (newParent) {
        parent = newParent;
        transform.parent = &newParent->transform;
        newParent->children.push_back(std::move(owned));
        scene->BumpHierarchy();
    } else {
        scene->AdoptRoot(std::move(owned));
    }

    if (keepWorldPose) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        const Vec3 parentScale = newParent ? newParent->transform.LossyScale() : Vec3(1.0f);
        Vec3 local = worldScale;
        // The parent's scale is divided out per axis: world 6 under a parent of 2 gives local 3.
        // An axis of 0 can't be divided by, so the world value is stored as it is.
        for (int axis = 0; axis < 3; ++axis) {
            local[axis] = parentScale[axis] != 0 ? worldScale[axis] / parentScale[axis] : worldScale[axis];
        }
        transform.SetLocalScale(local);
    }

    // Moving under an inactive parent can switch the subtree off, and moving out can switch it on.
    std::vector<SceneObject*> changed;
    RecomputeActive(parent ? parent->activeInHierarchy : true, changed);
    if (!changed.empty()) {
        scene->OnActivationChanged(changed, activeInHierarchy);
    }
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) {
            return Ref<SceneObject>(*child);
        }
    }
    return {};
}

// Empty and "." parts are skipped, so a//b and a/./b both mean a/b, and an empty path gives this
// object. Going ".." above a root, or naming a missing child, gives an empty Ref. Among children
// with equal names the first is followed.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            at = at->parent;
        } else {
            at = at->FindChild(part).Get();
        }
        if (!at) {
            return {};
        }
    }
    return Ref<SceneObject>(const_cast<SceneObject*>(at));
}

// Written from the root down, as in /Room/Door. Siblings with equal names share a path, so it
// isn't a unique key.
std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o; o = o->parent) {
        chain.push_back(o);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += '/';
        path += (*it)->name;
    }
    return path;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        throw std::invalid_argument("cannot add abstract component type " + type.name);
    }
    return Attach(type.factory(), &type);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    // owner and type are set before OnAttached so the scene can use them. ref stays valid after
    // the move, as only the owning pointer changes hands.
    Component& ref = *component;
    ref.owner = this;
    ref.type = type;
    components.push_back(std::move(component));
    scene->OnAttached(ref);
    return ref;
}

} // namespace platform
