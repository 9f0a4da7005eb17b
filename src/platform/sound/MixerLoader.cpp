/*
 * Builds a MixerModel from JSON, groups first and then the parameters that refer to them by name.
 * Both steps write to one report and carry on past a bad entry, so a single load can show several
 * problems. The half-built model stays local and is handed out only when the report has no errors.
 */
#include "platform/base/Format.hpp"
#include "platform/sound/FieldReader.hpp"
#include "platform/sound/SoundLoader.hpp"

#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

namespace {

// "groups": [{"name": "Master", "volume": 0}, {"name": "Sound", "parent": "Master"}, ...];
// the root comes first and every parent before its children.
void ReadGroups(const FieldReader& r, MixerModel& mixer) {
    if (!r.Require("groups")) {
        return;
    }
    const json& groups = *r.Find("groups");
    if (!groups.is_array() || groups.empty()) {
        r.Report().Error("groups", "expected a non-empty array of groups");
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The index becomes part of the path, so a problem in the third entry appears under
        // "groups[2]".
        const FieldReader g(groups[i], "groups[" + ToText(static_cast<unsigned>(i)) + "]", r.Report());
        if (!g.IsObject() || !g.Require("name")) {
            // A skipped entry is not added to the mixer, so later entries naming it as their
            // parent are reported too.
            continue;
        }
        std::string name;
        std::string parentName;
        float volume = 0;
        g.Text("name", name);
        g.Text("parent", parentName);
        // Without a "volume" member the group stays at 0 dB, which is a gain of 1.
        g.Number("volume", volume, -100, kMaxGroupDb);
        g.WarnUnknown({"name", "parent", "volume"});
        if (name.empty()) {
            r.Report().Error(g.Path("name"), "a group needs a name");
            continue;
        }
        if (mixer.FindGroup(name) != MixerModel::kNoGroup) {
            r.Report().Error(g.Path("name"), "a second group named \"" + name + "\"");
            continue;
        }
        MixerModel::GroupId parent = MixerModel::kNoGroup;
        // The root is chosen by its position in the array, not by its name.
        if (i == 0) {
            if (!parentName.empty()) {
                r.Report().Error(g.Path("parent"), "the first group is the root and has no parent");
                continue;
            }
        } else if (parentName.empty()) {
            r.Report().Error(g.Path("parent"), "only the first group may be without a parent");
            // The lookup sees only groups added so far, which enforces the order and rules out
            // cycles. A group naming itself as parent fails here too, since it is not added yet.
            continue;
        } else if (parent = mixer.FindGroup(parentName); parent == MixerModel::kNoGroup) {
            r.Report().Error(g.Path("parent"), "no group named \"" + parentName + "\" before this one");
            continue;
        }
        // The checks above cover the cases AddGroup refuses (an empty or repeated name, a wrong
        // parent), so its result is not tested.
        mixer.AddGroup(name, parent, volume);
    }
}

// "parameters": {"MasterVolume": "Master", ...}: each exposed name drives one group's volume.
void ReadParameters(const FieldReader& r, MixerModel& mixer) {
    // The member is optional; a mixer without it loads with no exposed parameters.
    const json* params = r.Find("parameters");
    if (params == nullptr) {
        return;
    }
    if (!params->is_object()) {
        r.Report().Error("parameters", "expected an object of parameter name to group name");
        return;
    }
    for (const auto& [name, group] : params->items()) {
        const std::string field = "parameters." + name;
        if (!group.is_string()) {
            r.Report().Error(field, "expected a group name");
            continue;
        }
        // Any group may be named here whatever its place in the array, because all of them have
        // been read by now.
        const MixerModel::GroupId id = mixer.FindGroup(group.get<std::string>());
        if (id == MixerModel::kNoGroup) {
            r.Report().Error(field, "no group named " + group.dump());
            continue;
        }
        mixer.ExposeParameter(name, id);
    }
}

} // namespace

Loaded<MixerModel> LoadMixer(const json& data, std::string_view file) {
    Loaded<MixerModel> out;
    out.report.file = file;
    const FieldReader r(data, "", out.report);
    if (!CheckHeader(r, "mixer")) {
        return out;
    }
    r.WarnUnknown({"format", "kind", "groups", "parameters"});
    MixerModel mixer;
    ReadGroups(r, mixer);
    // Must follow ReadGroups: before it, every group name would be reported as not found.
    ReadParameters(r, mixer);
    if (out.report.Ok()) {
        out.value = std::move(mixer);
    }
    return out;
}

// On a syntax error the report made here is returned with an empty value. Otherwise the JSON
// overload starts its own report, which is why the file name is passed on again.
Loaded<MixerModel> LoadMixer(std::string_view jsonText, std::string_view file) {
    json data;
    Loaded<MixerModel> out;
    out.report.file = file;
    if (!ParseJsonText(jsonText, data, out.report)) {
        return out;
    }
    return LoadMixer(data, file);
}

} // namespace platform
