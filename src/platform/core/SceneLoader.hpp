#pragma once
// Builds scenes and template instances from data (assets/scenes/*.json, assets/templates/**.json).
// A broken file is refused whole with one message naming the file, the object path and the field;
// the game never runs a half-built scene.
#include "platform/base/Math.hpp"
#include "platform/core/Template.hpp"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

class Scene;
class SceneObject;
class LoadContext;

// Scene-file sections other than "objects" (for example "map"), built by the engine folder that
// owns them, after the objects and before references are resolved.
using SceneSectionBuilder = std::function<void(Scene& scene, const nlohmann::json& value, LoadContext& ctx)>;
void RegisterSceneSection(const std::string& key, SceneSectionBuilder builder);

// Fills a freshly made scene from its file's JSON. Objects are not awakened yet.
void BuildScene(Scene& scene, const nlohmann::json& file, const std::string& source);

// Builds an object tree (already expanded) under `parent` or as a root; not awakened.
SceneObject& BuildTree(Scene& scene, const nlohmann::json& tree, const std::string& source,
                       SceneObject* parent = nullptr);

// Instances a template: its created and enabled callbacks run before this returns.
SceneObject& Instantiate(Scene& scene, const Template& tpl, Vec3 position, Quat rotation,
                         SceneObject* parent = nullptr);
// At the template's own position and rotation.
SceneObject& Instantiate(Scene& scene, const Template& tpl);

} // namespace platform
