/*
 * Reads an animator controller from a file, from text or from parsed JSON, each entry point
 * handing on to the next. ControllerParser walks the tree once and fills the controller, looking
 * up clips, parameters and states by name and storing their indices, so the sections are read in
 * order of dependence. Mistakes are gathered with their paths, and parsing goes on where it can.
 * The caller gets either a finished controller or the list of errors.
 */
#include "platform/anim/AnimationLoader.hpp"

#include "platform/anim/ClipParser.hpp"
#include "platform/anim/JsonFields.hpp"
#include "platform/base/JsonText.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

using nlohmann::json;

// The match is exact and case-sensitive, so "Bool" yields nothing and the caller reports it.
std::optional<ParameterType> ParseParameterType(std::string_view text) {
    if (text == "bool") {
        return ParameterType::Bool;
    }
    if (text == "int") {
        return ParameterType::Int;
    }
    if (text == "float") {
        return ParameterType::Float;
    }
    if (text == "trigger") {
        return ParameterType::Trigger;
    }
    return std::nullopt;
}

// Only the spelling is checked here; whether the operator suits the parameter's type is left to
// OpAllowed, since that needs the parameter looked up first.
std::optional<ConditionOp> ParseOp(std::string_view text) {
    if (text == "if") {
        return ConditionOp::If;
    }
    if (text == "ifnot") {
        return ConditionOp::IfNot;
    }
    if (text == "greater") {
        return ConditionOp::Greater;
    }
    if (text == "less") {
        return ConditionOp::Less;
    }
    if (text == "equals") {
        return ConditionOp::Equals;
    }
    if (text == "notequals") {
        return ConditionOp::NotEquals;
    }
    return std::nullopt;
}

// Pairs each parameter type with the operators it can be tested by. ParseConditions relies on this
// to decide which value a condition reads, so a new pairing needs a look there as well.
bool OpAllowed(ParameterType type, ConditionOp op) {
    switch (type) {
    case ParameterType::Bool:
        return op == ConditionOp::If || op == ConditionOp::IfNot;
    case ParameterType::Trigger:
        return op == ConditionOp::If;
    case ParameterType::Int:
        // Written as an exclusion, so an operator added to the enum is accepted for Int unless it
        // is ruled out here.
        return op != ConditionOp::If && op != ConditionOp::IfNot;
    case ParameterType::Float:
        return op == ConditionOp::Greater || op == ConditionOp::Less;
    }
    return false;
}

// Wording for the error raised when OpAllowed refuses an operator. The two switches must be
// changed together, or the message will list the wrong choices.
std::string_view AllowedOps(ParameterType type) {
    switch (type) {
    case ParameterType::Bool:
        return "if or ifnot";
    case ParameterType::Trigger:
        return "if";
    case ParameterType::Int:
        return "greater, less, equals or notequals";
    case ParameterType::Float:
        return "greater or less";
    }
    return "";
}

// One parser serves one controller: it fills `out`, which it does not own, and gathers errors in
// `fields`. After an error `out` may be half filled or hold entries with stand-by values, so it is
// fit for use only when no errors were recorded.
class ControllerParser {
public:
    ControllerParser(std::string_view file, AnimatorController& out) : fields(std::string(file)), out(out) {}

    // Public because ParseAnimatorController reads the errors from it and adds one of its own when
    // the JSON library throws.
    JsonFields fields;

    void Parse(const json& root) {
        if (!fields.Object(root, "",
                           {"format", "clips", "parameters", "layers", "states", "defaultState",
                            "anyStateTransitions", "transitions"})) {
            return;
        }
        // The order matters: states find their clips by name, and conditions find their parameters
        // by name, so both lists must be filled before ParseGraph runs.
        ParseFormat(root);
        ParseClips(root);
        ParseParameters(root);
        const auto* layers = fields.Array(root, "layers", "", false);
        // Two layouts are accepted. Without a layers array the root object itself holds the states
        // and transitions; with one, they are read from its single entry.
        if (!layers) {
            ParseGraph(root, "");
            return;
        }
        // With layers given, graph members left at the root would go unread, so each one found is
        // reported.
        for (const auto* key : {"states", "defaultState", "anyStateTransitions", "transitions"}) {
            if (fields.Member(root, key)) {
                fields.Error(key, "belongs inside the layer when \"layers\" is given");
            }
        }
        if (layers->size() != 1) {
            fields.Error("layers", "exactly one layer is supported");
            return;
        }
        const auto& layer = (*layers)[0];
        if (fields.Object(layer, "layers[0]",
                          {"name", "states", "defaultState", "anyStateTransitions", "transitions"})) {
            // The name is read only to have it checked; its value is not kept.
            fields.String(layer, "name", "layers[0]", false);
            ParseGraph(layer, "layers[0]");
        }
    }

private:
    AnimatorController& out;

    void ParseFormat(const json& root) {
        const auto format = fields.Integer(root, "format", "", true);
        // A wrong version is reported but does not stop the parse, so errors further down still
        // appear in the same run.
        if (format && *format != kAnimatorFormat) {
            fields.Error("format", "unsupported version " + std::to_string(*format) + " (this build reads " +
                                       std::to_string(kAnimatorFormat) + ")");
        }
    }

    void ParseClips(const json& root) {
        const auto* clips = fields.Array(root, "clips", "", false);
        if (!clips) {
            return;
        }
        for (std::size_t i = 0; i < clips->size(); ++i) {
            const auto path = JsonFields::Join("clips", i);
            // Every clip is given the same property table, which is what lets a track refer to its
            // property by slot.
            auto clip = ParseClip((*clips)[i], path, fields, out.properties);
            if (!clip) {
                continue;
            }
            // Names must be unique because states refer to clips by name. The later clip is
            // dropped and the first stays available for lookup.
            if (out.FindClip(clip->name)) {
                fields.Error(JsonFields::Join(path, "name"), "another clip is called \"" + clip->name + "\"");
                continue;
            }
            out.clips.push_back(std::move(*clip));
        }
    }

    void ParseParameters(const json& root) {
        const auto* parameters = fields.Array(root, "parameters", "", false);
        if (!parameters) {
            return;
        }
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const auto path = JsonFields::Join("parameters", i);
            const auto& node = (*parameters)[i];
            if (!fields.Object(node, path, {"name", "type", "default"})) {
                continue;
            }
            AnimatorParameter parameter;
            const auto name = fields.String(node, "name", path, true);
            const auto typeName = fields.String(node, "type", path, true);
            if (!name || !typeName) {
                continue;
            }
            parameter.name = *name;
            // An empty or repeated name does not skip the entry, so its type and default are still
            // checked in the same pass.
            if (name->empty()) {
                fields.Error(JsonFields::Join(path, "name"), "must not be empty");
            } else if (out.FindParameter(*name)) {
                fields.Error(JsonFields::Join(path, "name"), "another parameter is called \"" + *name + "\"");
            }
            const auto type = ParseParameterType(*typeName);
            if (!type) {
                fields.Error(JsonFields::Join(path, "type"), "expected bool, int, float or trigger");
                continue;
            }
            parameter.type = *type;
            switch (parameter.type) {
            case ParameterType::Bool:
                parameter.defaultBool = fields.Bool(node, "default", path, false).value_or(false);
                break;
            case ParameterType::Trigger:
                // A default of false is accepted for a trigger, as it changes nothing; only true
                // is refused.
                if (fields.Bool(node, "default", path, false).value_or(false)) {
                    fields.Error(JsonFields::Join(path, "default"), "a trigger always starts unset");
                }
                break;
            case ParameterType::Int:
                parameter.defaultInt = fields.Integer(node, "default", path, false).value_or(0);
                break;
            case ParameterType::Float:
                parameter.defaultFloat = fields.Number(node, "default", path, false).value_or(0.0f);
                break;
            }
            out.parameters.push_back(std::move(parameter));
        }
    }

    void ParseGraph(const json& graph, std::string_view base) {
        ParseStates(graph, base);
        // With no usable state, each state reference below would fail as well, so stopping here
        // avoids a string of follow-on errors.
        if (out.states.empty()) {
            return;
        }
        // Looked up only after all states are read, so it may name any of them. When no name is
        // returned, defaultState keeps the value it already had.
        if (const auto name = fields.String(graph, "defaultState", base, false)) {
            if (const auto state = out.FindState(*name)) {
                out.defaultState = *state;
            } else {
                fields.Error(JsonFields::Join(base, "defaultState"), "no state is called \"" + *name + "\"");
            }
        }
        // Both lists come after the states so that a transition can lead to a state written later
        // in the file. The flag says whether entries carry a "from".
        ParseTransitions(graph, base, "anyStateTransitions", false, out.anyStateTransitions);
        ParseTransitions(graph, base, "transitions", true, out.transitions);
    }

    void ParseStates(const json& graph, std::string_view base) {
        const auto* states = fields.Array(graph, "states", base, true);
        if (!states) {
            return;
        }
        const auto statesPath = JsonFields::Join(base, "states");
        if (states->empty()) {
            fields.Error(statesPath, "needs at least one state");
        }
        for (std::size_t i = 0; i < states->size(); ++i) {
            const auto path = JsonFields::Join(statesPath, i);
            const auto& node = (*states)[i];
            if (!fields.Object(node, path, {"name", "clip", "speed", "loop", "relays"})) {
                continue;
            }
            AnimatorState state;
            const auto name = fields.String(node, "name", path, true);
            if (!name) {
                continue;
            }
            state.name = *name;
            if (name->empty()) {
                fields.Error(JsonFields::Join(path, "name"), "must not be empty");
            } else if (out.FindState(*name)) {
                fields.Error(JsonFields::Join(path, "name"), "another state is called \"" + *name + "\"");
            }
            // A state may go without a clip. A name that matches none leaves the clip empty and
            // records an error.
            if (const auto clipName = fields.String(node, "clip", path, false)) {
                state.clip = out.FindClip(*clipName);
                if (!state.clip) {
                    fields.Error(JsonFields::Join(path, "clip"), "no clip is called \"" + *clipName + "\"");
                }
            }
            state.speed = fields.Number(node, "speed", path, false).value_or(1.0f);
            // Zero passes; only a speed below zero is refused.
            if (state.speed < 0) {
                fields.Error(JsonFields::Join(path, "speed"), "must not be negative");
            }
            // The state's own "loop" wins over the clip's. A looping clip in a state with "loop"
            // false gives a state that does not loop, and a state with neither clip nor "loop"
            // does not loop.
            const bool clipLoops = state.clip && out.clips[*state.clip].loop;
            state.loop = fields.Bool(node, "loop", path, false).value_or(clipLoops);
            if (const auto* relays = fields.Array(node, "relays", path, false)) {
                const auto relaysPath = JsonFields::Join(path, "relays");
                for (std::size_t r = 0; r < relays->size(); ++r) {
                    const auto& relay = (*relays)[r];
                    // Only the form is checked, a non-empty string; whether such a relay type
                    // exists is not tested here.
                    if (!relay.is_string() || relay.get_ref<const std::string&>().empty()) {
                        fields.Error(JsonFields::Join(relaysPath, r), "expected a relay type name");
                        continue;
                    }
                    state.relays.push_back(relay.get<std::string>());
                }
            }
            // Must be taken before the push: it is the position the state is about to get, the
            // first one being 0. Skipped entries do not use up an index.
            state.index = out.states.size();
            out.states.push_back(std::move(state));
        }
    }

    // Resolves a state name held in `key` to its index. An unknown name is reported here, so
    // callers need not report it again.
    std::optional<std::size_t> StateRef(const json& node, std::string_view key, std::string_view path) {
        const auto name = fields.String(node, key, path, true);
        if (!name) {
            return std::nullopt;
        }
        const auto state = out.FindState(*name);
        if (!state) {
            fields.Error(JsonFields::Join(path, key), "no state is called \"" + *name + "\"");
        }
        return state;
    }

    void ParseTransitions(const json& graph, std::string_view base, std::string_view key, bool hasFrom,
                          std::vector<AnimatorTransition>& into) {
        const auto* transitions = fields.Array(graph, key, base, false);
        if (!transitions) {
            return;
        }
        const auto listPath = JsonFields::Join(base, key);
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const auto path = JsonFields::Join(listPath, i);
            const auto& node = (*transitions)[i];
            // The member list differs by kind: a "from" on an any-state transition is not among
            // the accepted members.
            const bool isObject =
                hasFrom
                    ? fields.Object(node, path,
                                    {"from", "to", "conditions", "hasExitTime", "exitTime", "duration"})
                    : fields.Object(node, path, {"to", "conditions", "hasExitTime", "exitTime", "duration"});
            if (!isObject) {
                continue;
            }
            // Remembered so that the check at the end can tell whether this very entry has already
            // produced an error.
            const auto errorsBefore = fields.Errors().size();
            AnimatorTransition transition;
            if (hasFrom) {
                transition.from = StateRef(node, "from", path);
            }
            const auto to = StateRef(node, "to", path);
            // For an unknown name 0 merely fills the field; the recorded error keeps the
            // controller from being returned.
            transition.to = to.value_or(0);
            // Tests `to` itself and not transition.to, whose fallback of 0 could match a "from" of
            // state 0 and add a misleading second error.
            if (hasFrom && transition.from && to && *transition.from == *to) {
                fields.Error(JsonFields::Join(path, "to"),
                             "leads back into its own state; a playing state is never restarted");
            }
            // Left out, these give no exit time, an exit point of 1 and a duration of 0. An
            // exitTime without hasExitTime is still read and checked, but does not count as a way
            // out below.
            transition.hasExitTime = fields.Bool(node, "hasExitTime", path, false).value_or(false);
            transition.exitTime = fields.Number(node, "exitTime", path, false).value_or(1.0f);
            if (transition.exitTime < 0) {
                fields.Error(JsonFields::Join(path, "exitTime"), "must not be negative");
            }
            transition.duration = fields.Number(node, "duration", path, false).value_or(0.0f);
            if (transition.duration < 0) {
                fields.Error(JsonFields::Join(path, "duration"), "must not be negative");
            }
            ParseConditions(node, path, transition);
            // An entry with neither would have nothing to set it off. The list can also be empty
            // because its only condition was refused, say for an unknown parameter; the error
            // count has then grown and this second message is held back.
            if (transition.conditions.empty() && !transition.hasExitTime &&
                fields.Errors().size() == errorsBefore) {
                fields.Error(path, "needs conditions or an exit time");
            }
            into.push_back(std::move(transition));
        }
    }

    // Appends the valid conditions to the transition and skips a faulty one after reporting it, so
    // a single pass can show mistakes in several conditions.
    void ParseConditions(const json& node, std::string_view path, AnimatorTransition& transition) {
        const auto* conditions = fields.Array(node, "conditions", path, false);
        if (!conditions) {
            return;
        }
        const auto listPath = JsonFields::Join(path, "conditions");
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            const auto conditionPath = JsonFields::Join(listPath, i);
            const auto& condition = (*conditions)[i];
            if (!fields.Object(condition, conditionPath, {"param", "op", "value"})) {
                continue;
            }
            const auto name = fields.String(condition, "param", conditionPath, true);
            const auto opName = fields.String(condition, "op", conditionPath, true);
            if (!name || !opName) {
                continue;
            }
            const auto parameter = out.FindParameter(*name);
            if (!parameter) {
                fields.Error(JsonFields::Join(conditionPath, "param"),
                             "no parameter is called \"" + *name + "\"");
                continue;
            }
            const auto op = ParseOp(*opName);
            if (!op) {
                fields.Error(JsonFields::Join(conditionPath, "op"),
                             "expected if, ifnot, greater, less, equals or notequals");
                continue;
            }
            // The declared type of the parameter, not the JSON type of "value", decides which
            // operators and which kind of number are accepted.
            const auto type = out.parameters[*parameter].type;
            if (!OpAllowed(type, *op)) {
                fields.Error(JsonFields::Join(conditionPath, "op"),
                             "\"" + *name + "\" takes " + std::string(AllowedOps(type)));
                continue;
            }
            AnimatorCondition parsed;
            parsed.parameter = *parameter;
            parsed.op = *op;
            // The remaining operators compare against a number. OpAllowed has already limited them
            // to Int and Float parameters, so the last branch below deals with Float alone.
            const bool needsValue = *op != ConditionOp::If && *op != ConditionOp::IfNot;
            if (!needsValue) {
                // A value beside if or ifnot would have no effect, so it is reported instead of
                // being ignored.
                if (fields.Member(condition, "value")) {
                    fields.Error(JsonFields::Join(conditionPath, "value"), "not used with " + *opName);
                }
            } else if (type == ParameterType::Int) {
                parsed.intValue = fields.Integer(condition, "value", conditionPath, true).value_or(0);
            } else {
                parsed.floatValue = fields.Number(condition, "value", conditionPath, true).value_or(0.0f);
            }
            // A condition whose value could not be read is still added, with 0 in its place; the
            // error recorded for it decides the outcome.
            transition.conditions.push_back(parsed);
        }
    }
};

} // namespace

// Runs the parser over data that is already JSON. `file` is not opened here; it is stored in the
// controller and given to the parser for its messages.
AnimatorLoadResult ParseAnimatorController(const json& data, std::string_view file) {
    auto controller = std::make_shared<AnimatorController>();
    controller->file = std::string(file);
    ControllerParser parser(file, *controller);
    AnimatorLoadResult result;
    try {
        parser.Parse(data);
    } catch (const json::exception& error) {
        // Every member is type-checked before it is read; this only guards against a missed case.
        parser.fields.Error("", std::string("unreadable data (") + error.what() + ")");
    }
    // One error is enough to withhold the controller: the result then carries the messages and the
    // half-built object is released on return.
    if (parser.fields.HasErrors()) {
        result.errors = parser.fields.Errors();
        return result;
    }
    // Done last, on a controller without errors, when its states, transitions and indices are
    // complete.
    controller->BuildStateTables();
    result.controller = std::move(controller);
    return result;
}

AnimatorLoadResult ParseAnimatorControllerText(std::string_view text, std::string_view file) {
    json data;
    // Malformed text ends here with a single message, prefixed by the file name; the member checks
    // need a parsed tree to work on.
    if (std::string error; !ParseJson(text, data, error)) {
        AnimatorLoadResult result;
        result.errors.push_back(std::string(file) + ": " + error);
        return result;
    }
    return ParseAnimatorController(data, file);
}

AnimatorLoadResult LoadAnimatorControllerFile(const std::filesystem::path& path) {
    const auto file = path.generic_string();
    // Binary mode hands the bytes over unchanged, with no line-ending conversion on Windows.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        AnimatorLoadResult result;
        result.errors.push_back(file + ": cannot be read");
        return result;
    }
    std::ostringstream text;
    // Reads the whole file into memory. An empty file leaves the text empty, and ParseJson is left
    // to judge it.
    text << stream.rdbuf();
    return ParseAnimatorControllerText(text.str(), file);
}

} // namespace platform
