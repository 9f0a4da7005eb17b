#pragma once
// A scene's lists of its components by kind, for the lookups made every frame (drawing, cameras,
// canvases, FindAll). A kind's list is made by one walk of the scene the first time it is asked
// for; from then on components join it as they attach and leave it at the purge, so a lookup
// neither walks the scene nor casts every component. Which lists a type of component joins is
// worked out once per type. Lists are in hierarchy pre-order (an object's components in their
// order), sorted again only when the hierarchy changed or components joined since.
#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;
class Scene;

class ComponentIndex {
public:
    // Whether a component is of the kind.
    using Test = bool (*)(const Component&);

    explicit ComponentIndex(const Scene& scene) : scene(scene) {}

    // Every component of the scene that passes `test`, objects active or not, in hierarchy order.
    // `kind` names the list; each kind has one test.
    const std::vector<Component*>& Members(std::type_index kind, Test test);

    void Attached(Component& component);
    // Drops the components that are about to be deleted.
    template <typename Predicate> void Drop(Predicate leaving);
    void Clear();

private:
    struct Kind {
        Test test = nullptr;
        std::vector<Component*> members;
        bool sorted = true;
        long long hierarchyVersion = -1; // the hierarchy the members were sorted in
    };
    void Sort(Kind& kind);
    // Numbers every object in pre-order when the hierarchy changed since the last numbering.
    void NumberObjects();

    const Scene& scene;
    std::unordered_map<std::type_index, Kind> kinds;
    // The kinds each dynamic type of component belongs to (element addresses of `kinds` are stable).
    std::unordered_map<const std::type_info*, std::vector<Kind*>> kindsOfType;
    long long numberedVersion = -1;
};

template <typename Predicate> void ComponentIndex::Drop(Predicate leaving) {
    for (auto& [key, kind] : kinds) {
        std::erase_if(kind.members, leaving);
    }
}

} // namespace platform
