/*
 * Keeps per-kind component lists that are filled by one scene walk and sorted lazily. Members
 * builds or refreshes a list, Attached appends to the lists whose test the component passes, and
 * Sort restores hierarchy order at the next lookup. The hierarchy version shared with the scene
 * tells when an order is stale.
 */
#include "platform/core/ComponentIndex.hpp"

#include "platform/core/Scene.hpp"

#include <algorithm>

namespace platform {

const std::vector<Component*>& ComponentIndex::Members(std::type_index key, Test test) {
    auto found = kinds.find(key);
    if (found == kinds.end()) {
        Kind kind;
        kind.test = test;
        scene.VisitAll([&](SceneObject& o) {
            for (const auto& c : o.Components()) {
                if (test(*c)) {
                    kind.members.push_back(c.get());
                }
            }
            return true;
        });
        // The walk visits objects in the same order NumberObjects counts them, so a new list is
        // already sorted and only needs its version.
        kind.hierarchyVersion = scene.HierarchyVersion();
        found = kinds.emplace(key, std::move(kind)).first;
        kindsOfType.clear(); // each type's kinds are worked out again, the new one included
        return found->second.members;
    }
    Kind& kind = found->second;
    if (!kind.sorted || kind.hierarchyVersion != scene.HierarchyVersion()) {
        Sort(kind);
    }
    // The reference is to the live list: a later attach, drop or sort invalidates iterators into
    // it, and Clear destroys it.
    return kind.members;
}

void ComponentIndex::Attached(Component& component) {
    // Nothing is lost by returning here, as the first lookup's walk finds components already
    // attached.
    if (kinds.empty()) {
        return;
    }
    // The answer is cached per dynamic type, so a test must depend on the type alone, and the
    // component must be fully constructed for typeid to name its final type.
    auto found = kindsOfType.find(&typeid(component));
    if (found == kindsOfType.end()) {
        std::vector<Kind*> of;
        for (auto& [key, kind] : kinds) {
            if (kind.test(component)) {
                of.push_back(&kind);
            }
        }
        found = kindsOfType.emplace(&typeid(component), std::move(of)).first;
    }
    for (Kind* kind : found->second) {
        kind->members.push_back(&component);
        // Sorting waits for the next lookup, so attaching many components in a row costs one sort
        // per list.
        kind->sorted = false;
    }
}

void ComponentIndex::Clear() {
    kinds.clear();
    // These lists point into `kinds`, so both maps have to be emptied together.
    kindsOfType.clear();
}

void ComponentIndex::NumberObjects() {
    // All kinds share one numbering, so after a hierarchy change only the first sort walks the
    // scene.
    if (numberedVersion == scene.HierarchyVersion()) {
        return;
    }
    std::uint32_t next = 0;
    scene.VisitAll([&](SceneObject& o) {
        o.hierarchyOrder = next++;
        return true;
    });
    numberedVersion = scene.HierarchyVersion();
}

void ComponentIndex::Sort(Kind& kind) {
    NumberObjects();
    // Components join in attachment order, so on one object the sequence is their order there.
    std::sort(kind.members.begin(), kind.members.end(), [](const Component* a, const Component* b) {
        const std::uint32_t oa = a->owner->hierarchyOrder;
        const std::uint32_t ob = b->owner->hierarchyOrder;
        // For (object 2, sequence 5), (object 0, sequence 9) and (object 2, sequence 3), the
        // result is 0/9, 2/3, 2/5.
        return oa != ob ? oa < ob : a->sequence < b->sequence;
    });
    kind.sorted = true;
    kind.hierarchyVersion = scene.HierarchyVersion();
}

} // namespace platform
