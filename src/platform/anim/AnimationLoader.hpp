#pragma once
// Loads an animation file (assets/animations/*.json): a controller graph and the clips it plays.
//
// {
//   "format": 1,
//   "clips": [{"name", "length" (s, > 0), "loop"?,
//              "tracks"?: [{"target"? ("Child/Path", "" = the object), "property", "component"?,
//                           "ease"?, "keys": [{"t", "v", "ease"?}]}],
//              "events"?: [{"t", "name", "arg"? (int, float or string)}]}],
//   "parameters"?: [{"name", "type": "bool"|"int"|"float"|"trigger", "default"?}],
//   "states": [{"name", "clip"?, "speed"? (1), "loop"? (overrides the clip's), "relays"?: ["Type"]}],
//   "defaultState"? (the first state),
//   "anyStateTransitions"?: [{"to", "conditions"?, "hasExitTime"?, "exitTime"? (1), "duration"?}],
//   "transitions"?: [{"from", "to", ...the same}]
// }
// or the graph members inside "layers": [{"name"?, "states", ...}] with exactly one layer.
//
// Properties: position.x/y/z, rotation (degrees about z), scale.x/y, color.r/g/b/a (float tracks);
// active, collider.enabled, and enabled with "component": "Type" (bool tracks, stepped); sprite
// (frame name, stepped); "Type.field" for a component's registered float field.
// Ease applies from a key to the next: "linear" (the default), "step" or "smooth" (ease in and out);
// a track's "ease" is the default for its keys.
// Conditions: {"param", "op", "value"?}; bool: if / ifnot; trigger: if; int: greater / less / equals /
// notequals with an integer value; float: greater / less. A transition needs conditions or an exit
// time, and never leads from a state into itself (a playing state is never restarted).
// Transition "duration" is accepted and ignored: states switch at once, without blending.
// Unknown members are errors, so a misspelt field is caught rather than silently ignored.
#include "platform/anim/AnimatorController.hpp"

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kAnimatorFormat = 1;

struct AnimatorLoadResult {
    std::shared_ptr<const AnimatorController> controller; // empty when there were errors
    std::vector<std::string> errors; // "file: field.path: what is wrong", every fault found

    bool Ok() const { return controller != nullptr; }
};

// `file` names the source in messages.
AnimatorLoadResult ParseAnimatorController(const nlohmann::json& data, std::string_view file);
AnimatorLoadResult ParseAnimatorControllerText(std::string_view text, std::string_view file);
AnimatorLoadResult LoadAnimatorControllerFile(const std::filesystem::path& path);

} // namespace platform
