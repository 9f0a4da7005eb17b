/*
 * Turns scene and template JSON into SceneObject trees, and data JSON into cached plain records.
 * FillScene builds the objects, then the registered sections, then runs the deferred references;
 * BuildTree does the same for a single tree without sections. A BuildContext travels through the
 * readers and holds the current object, path and field, so that Fail can name the exact spot in a
 * LoadError. Readers must keep those three up to date as they descend and return. BuildScene and
 * BuildTree leave objects not awakened; Instantiate awakens its own.
 */
#include "platform/core/SceneLoader.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/FieldCodec.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"

#include <algorithm>
#include <map>

namespace platform {

namespace {

// A local static is constructed on first use, so registration works even from another file's
// static initialiser. The map hands builders to FillScene in key order, not in order of
// registration.
std::map<std::string, SceneSectionBuilder>& Sections() {
    static std::map<std::string, SceneSectionBuilder> sections;
    return sections;
}

// name, components and children are read by BuildNode, the rest by ReadObjectProperties. A new
// object field has to be listed here as well as read, or scenes using it are refused as unknown.
constexpr const char* kObjectKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                       "rotation", "scale", "components", "children"};

class BuildContext final : public LoadContext {
public:
    BuildContext(Scene& s, std::string src) : scene(s), source(std::move(src)) {}

    SceneObject& Object() override { return *current; }
    // Saves the place along with the work: by the time resolve runs, current, objectPath and field
    // have moved on, and a failure must still name the object that held the reference.
    void Defer(std::function<void()> resolve) override {
        deferred.push_back(Deferred{std::move(resolve), current, objectPath, field});
    }
    SceneObject* ResolvePath(SceneObject& from, std::string_view path) override {
        if (!path.empty() && path.front() == '/') {
            return scene.FindPath(path).Get();
        }
        return from.FindDescendant(path).Get();
    }
    Resources& Assets() override { return scene.Context().Assets(); }
    int LayerFromName(std::string_view name) override { return scene.Context().settings.LayerFromName(name); }
    // Empty parts are left out. With source a.json, path /Room/Door and field layer, the text
    // starts "a.json: object /Room/Door: field layer: ", so a stale path or field would point at
    // the wrong place.
    [[noreturn]] void Fail(const std::string& message) override {
        std::string text = source;
        if (!objectPath.empty()) {
            text += ": object " + objectPath;
        }
        if (!field.empty()) {
            text += ": field " + field;
        }
        throw LoadError(text + ": " + message);
    }

    void ResolveAll() {
        // References may resolve to objects a later section built, so this runs last.
        for (std::size_t i = 0; i < deferred.size(); ++i) {
            // Copied, and looped by index, because a resolve may call Defer again: push_back can
            // move the vector's storage, and the new entry is still reached in this same loop.
            Deferred d = deferred[i];
            current = d.object;
            objectPath = d.objectPath;
            field = d.field;
            d.resolve();
        }
        deferred.clear();
    }

    Scene& scene;
    std::string source;
    SceneObject* current = nullptr;
    std::string objectPath;
    std::string field;

private:
    struct Deferred {
        std::function<void()> resolve;
        SceneObject* object;
        std::string objectPath;
        std::string field;
    };
    std::vector<Deferred> deferred;
};

// fallbackZ is a whole vector but only its z can survive, as x and y are overwritten. So [2, 3]
// becomes (2, 3, 0) for a position and (2, 3, 1) for a scale.
Vec3 ReadVec3(const nlohmann::json& v, Vec3 fallbackZ, BuildContext& ctx, const char* what) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3 || !v[0].is_number() || !v[1].is_number() ||
        (v.size() == 3 && !v[2].is_number())) {
        ctx.field = what;
        ctx.Fail("expected [x, y] or [x, y, z]");
    }
    ctx.field = what;
    Vec3 out = fallbackZ;
    FieldCodec<float>::Read(v[0], out.x, ctx);
    FieldCodec<float>::Read(v[1], out.y, ctx);
    if (v.size() == 3) {
        FieldCodec<float>::Read(v[2], out.z, ctx);
    }
    ctx.field.clear();
    return out;
}

float ReadNumber(const nlohmann::json& v, BuildContext& ctx, const char* what) {
    ctx.field = what;
    float out = 0;
    FieldCodec<float>::Read(v, out, ctx);
    ctx.field.clear();
    return out;
}

void ReadObjectProperties(SceneObject& object, const nlohmann::json& node, BuildContext& ctx) {
    for (const auto& item : node.items()) {
        const std::string& key = item.key();
        if (std::find_if(std::begin(kObjectKeys), std::end(kObjectKeys),
                         [&](const char* k) { return key == k; }) == std::end(kObjectKeys)) {
            ctx.field = key;
            ctx.Fail("unknown object field");
        }
    }
    if (node.contains("tag")) {
        ctx.field = "tag";
        if (!node["tag"].is_string()) {
            ctx.Fail("expected a tag name");
        }
        object.tag = node["tag"].get<std::string>();
        // An empty tag list in the settings accepts any tag, and Untagged passes even when it
        // isn't listed.
        const auto& tags = ctx.scene.Context().settings.tags;
        if (!tags.empty() && object.tag != "Untagged" &&
            std::find(tags.begin(), tags.end(), object.tag) == tags.end()) {
            ctx.Fail("unknown tag \"" + object.tag + "\" (tags are listed in project.json)");
        }
    }
    if (node.contains("layer")) {
        ctx.field = "layer";
        const auto& layer = node["layer"];
        // Stays -1 when the value is neither an integer nor a string, so 2.5 or true meets the
        // same refusal as an unknown name. Layer 31 passes, 32 is refused.
        int index = -1;
        if (layer.is_number_integer()) {
            index = layer.get<int>();
        } else if (layer.is_string()) {
            index = ctx.LayerFromName(layer.get<std::string>());
        }
        if (index < 0 || index >= 32) {
            ctx.Fail("unknown layer " + layer.dump());
        }
        object.layer = index;
    }
    if (node.contains("position")) {
        object.transform.SetLocalPosition(ReadVec3(node["position"], Vec3(0), ctx, "position"));
    }
    if (node.contains("rotation")) {
        const auto& r = node["rotation"];
        if (r.is_number()) {
            object.transform.SetLocalRotation(RotationZ(ReadNumber(r, ctx, "rotation")));
        } else {
            object.transform.SetLocalRotation(FromEuler(ReadVec3(r, Vec3(0), ctx, "rotation")));
        }
    }
    if (node.contains("scale")) {
        const auto& s = node["scale"];
        if (s.is_number()) {
            object.transform.SetLocalScale(Vec3(ReadNumber(s, ctx, "scale")));
        } else {
            object.transform.SetLocalScale(ReadVec3(s, Vec3(1), ctx, "scale"));
        }
    }
    // Applied before BuildNode adds components and children, so an activation change reported from
    // here covers this object alone.
    if (node.contains("active")) {
        ctx.field = "active";
        if (!node["active"].is_boolean()) {
            ctx.Fail("expected true or false");
        }
        object.SetActive(node["active"].get<bool>());
    }
    ctx.field.clear();
}

// The component is attached first and its fields are filled afterwards, so the scene's OnAttached
// runs before any value from the file is in place. Fields the entry leaves out are not touched.
void ReadComponent(SceneObject& object, const nlohmann::json& entry, BuildContext& ctx) {
    ctx.field.clear();
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        ctx.field = "components";
        ctx.Fail("each component needs a \"type\"");
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) {
        ctx.field = typeName;
        ctx.Fail("unknown component type");
    }
    // Tested here because AddComponent answers a type without a factory with
    // std::invalid_argument, which neither BuildScene nor BuildTree turns into a LoadError.
    if (type->IsAbstract()) {
        ctx.field = typeName;
        ctx.Fail("component type cannot be placed (abstract)");
    }
    Component& component = object.AddComponent(*type);
    for (const auto& [key, value] : entry.items()) {
        if (key == "type" || key == "id") {
            continue;
        }
        ctx.field = typeName + "." + key;
        if (key == "enabled") {
            if (!value.is_boolean()) {
                ctx.Fail("expected true or false");
            }
            component.SetEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) {
            ctx.Fail("unknown field");
        }
        field->read(static_cast<void*>(&component), value, ctx);
    }
    ctx.field.clear();
}

// Creates the object, fills it, then recurses into its children. level counts from 1 at the top of
// this tree, so exactly kMaxObjectDepth levels pass and one more is refused; the depth of an
// outside parent isn't counted.
SceneObject& BuildNode(const nlohmann::json& node, SceneObject* parent, BuildContext& ctx, int level = 1) {
    if (!node.is_object()) {
        ctx.Fail("an object is a JSON object");
    }
    if (level > kMaxObjectDepth) {
        ctx.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    std::string name = "Object";
    if (node.contains("name")) {
        if (!node["name"].is_string()) {
            ctx.field = "name";
            ctx.Fail("expected a string");
        }
        name = node["name"].get<std::string>();
    }
    SceneObject& object = ctx.scene.NewObject(name, parent);
    // DiscardBuilt relies on current being null or an object of this tree, so it is set only once
    // the object exists.
    ctx.current = &object;
    ctx.objectPath = object.Path();
    ReadObjectProperties(object, node, ctx);
    if (node.contains("components")) {
        if (!node["components"].is_array()) {
            ctx.field = "components";
            ctx.Fail("expected a list");
        }
        for (const auto& entry : node["components"]) {
            ReadComponent(object, entry, ctx);
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            ctx.field = "children";
            ctx.Fail("expected a list");
        }
        for (const auto& child : node["children"]) {
            BuildNode(child, &object, ctx, level + 1);
            // The recursive call left both at the child. Without restoring them, an error found
            // before the next child exists would be blamed on its sibling.
            ctx.current = &object;
            ctx.objectPath = object.Path();
        }
    }
    return object;
}

} // namespace

// A later registration under the same key replaces the earlier one. It must come before a scene
// using the key loads, since FillScene refuses unknown keys.
void RegisterSceneSection(const std::string& key, SceneSectionBuilder builder) {
    Sections()[key] = std::move(builder);
}

namespace {
void FillScene(Scene& scene, const nlohmann::json& file, const std::string& source) {
    BuildContext ctx(scene, source);
    if (!file.is_object()) {
        ctx.Fail("a scene file is a JSON object");
    }
    if (!HasFormat(file, 1)) {
        ctx.field = "format";
        ctx.Fail("expected format 1");
    }
    for (const auto& [key, value] : file.items()) {
        if (key != "format" && key != "objects" && key != "name" && !Sections().count(key)) {
            ctx.field = key;
            ctx.Fail("unknown scene field");
        }
    }
    if (file.contains("objects")) {
        if (!file["objects"].is_array()) {
            ctx.field = "objects";
            ctx.Fail("expected a list of objects");
        }
        for (const auto& node : file["objects"]) {
            // This copy lasts one iteration while deferred resolves run after the loop, so a
            // resolve must own whatever it needs from the JSON.
            nlohmann::json expanded = scene.Context().Assets().Expand(node, source);
            BuildNode(expanded, nullptr, ctx);
        }
    }
    for (const auto& [key, builder] : Sections()) {
        if (file.contains(key)) {
            // A section belongs to no object, so its messages carry just the section key, and its
            // builder must not call Object(), which would dereference this null.
            ctx.current = nullptr;
            ctx.objectPath.clear();
            ctx.field = key;
            builder(scene, file[key], ctx);
        }
    }
    ctx.ResolveAll();
}
} // namespace

// Doesn't clean up on failure: the scene stays partly filled and the caller has to drop it, as
// SceneManager::Build does.
void BuildScene(Scene& scene, const nlohmann::json& file, const std::string& source) {
    try {
        FillScene(scene, file, source);
    } catch (const nlohmann::json::exception& e) {
        // Every value is checked before it is used; this only turns a missed case into a refusal.
        throw LoadError(source + ": unreadable data (" + e.what() + ")");
    }
}

namespace {
// What a refused build had made so far.
void DiscardBuilt(Scene& scene, SceneObject* root, SceneObject* current, SceneObject* parent) {
    // A root means BuildNode finished and ResolveAll failed; current may then be any deferred
    // object, so it isn't used.
    if (root) {
        scene.Discard(*root);
    } else if (current) {
        // The failure came while building: discard from the top of what was built.
        SceneObject* top = current;
        // Stops just below parent, which existed before the build. If Wheel fails in
        // /Room/Cart/Wheel with Room as parent, Cart is discarded and Room stays.
        while (top->Parent() && top->Parent() != parent) {
            top = top->Parent();
        }
        scene.Discard(*top);
    }
}
} // namespace

SceneObject& BuildTree(Scene& scene, const nlohmann::json& tree, const std::string& source,
                       SceneObject* parent) {
    BuildContext ctx(scene, source);
    SceneObject* root = nullptr;
    try {
        root = &BuildNode(tree, parent, ctx);
        ctx.ResolveAll();
    } catch (const LoadError&) {
        DiscardBuilt(scene, root, ctx.current, parent);
        throw;
    } catch (const nlohmann::json::exception& e) {
        // Every value is checked before it is used; this only turns a missed case into a refusal.
        DiscardBuilt(scene, root, ctx.current, parent);
        throw LoadError(source + ": unreadable data (" + e.what() + ")");
    }
    return *root;
}

// Position and rotation are world values, set after parenting so that they hold under the new
// parent. Passing false keeps the template's scale as the local one. Awaken comes last, so
// callbacks find the object already placed.
SceneObject& Instantiate(Scene& scene, const Template& tpl, Vec3 position, Quat rotation,
                         SceneObject* parent) {
    SceneObject& root = BuildTree(scene, *tpl.tree, tpl.source, nullptr);
    if (parent) {
        root.SetParent(parent, false);
    }
    root.transform.SetPosition(position);
    root.transform.SetRotation(rotation);
    scene.Awaken(root);
    return root;
}

SceneObject& Instantiate(Scene& scene, const Template& tpl) {
    SceneObject& root = BuildTree(scene, *tpl.tree, tpl.source, nullptr);
    scene.Awaken(root);
    return root;
}

std::shared_ptr<void> Resources::LoadDataObject(std::string_view name, std::type_index type) {
    // Held through the whole load, so two threads asking for one name can't both build it; callers
    // of the same name share one object.
    std::lock_guard lock(mutex);
    if (auto it = dataObjects.find(name); it != dataObjects.end()) {
        return it->second;
    }
    const RecordInfo* info = TypeRegistry::Instance().FindRecord(type);
    if (!info || !info->create) {
        throw LoadError(std::string(name) + ": no registered data type for it");
    }
    const std::string relative = "data/" + std::string(name) + ".json";
    auto json = ReadJson(relative);
    if (!json->is_object() || json->value("type", "") != info->name) {
        throw LoadError(relative + ": field \"type\": expected \"" + info->name + "\"");
    }
    // Data objects hold plain values only: a context without a scene refuses references.
    class DataContext final : public LoadContext {
    public:
        DataContext(Resources& r, std::string src) : resources(r), source(std::move(src)) {}
        SceneObject& Object() override { Fail("data objects cannot hold scene references"); }
        void Defer(std::function<void()>) override { Fail("data objects cannot hold scene references"); }
        SceneObject* ResolvePath(SceneObject&, std::string_view) override { return nullptr; }
        Resources& Assets() override { return resources; }
        int LayerFromName(std::string_view) override { return -1; }
        [[noreturn]] void Fail(const std::string& message) override {
            throw LoadError(source + (field.empty() ? "" : ": field " + field) + ": " + message);
        }
        Resources& resources;
        std::string source;
        std::string field;
    } ctx(*this, relative);
    auto object = info->create();
    for (const auto& [key, value] : json->items()) {
        if (key == "type" || key == "format") {
            continue;
        }
        ctx.field = key;
        const FieldInfo* field = info->FindField(key);
        if (!field) {
            ctx.Fail("unknown field");
        }
        field->read(object.get(), value, ctx);
    }
    // Stored only after the last field was read, so a refused file leaves nothing in the cache and
    // the next call tries again.
    dataObjects[std::string(name)] = object;
    return object;
}

} // namespace platform
