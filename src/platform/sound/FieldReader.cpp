/*
 * Turns JSON members into checked C++ values for the sound loaders. The constructor keeps a
 * pointer to the JSON object, or reports an error and leaves it null, after which lookups find
 * nothing and reads do nothing. Each typed read goes through Find, checks the type, and either
 * reports under the full path or writes the output. The reader holds references to both the JSON
 * and the report, so both must outlive it. Loaders call CheckHeader before reading the rest.
 */
#include "platform/sound/FieldReader.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/JsonText.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

namespace {

std::string TypeName(const json& value) {
    return value.type_name();
}

} // namespace

// The bounds themselves are accepted without a warning. With a range of 0..1, a value of 1.5 comes
// back as 1 and the warning names both numbers.
float ClampField(float value, float min, float max, std::string_view field, LoadReport& report) {
    if (value < min || value > max) {
        const float kept = std::clamp(value, min, max);
        report.Warning(field, Format("{0} is outside {1}..{2}, using {3}", value, min, max, kept));
        return kept;
    }
    return value;
}

FieldReader::FieldReader(const json& value, std::string p, LoadReport& r) : path(std::move(p)), report(r) {
    if (value.is_object()) {
        object = &value;
    } else {
        report.Error(path, "expected an object, found " + TypeName(value));
    }
}

const json* FieldReader::Find(std::string_view key) const {
    if (object == nullptr) {
        return nullptr;
    }
    // The pointer leads into the caller's JSON and lasts only as long as that element does.
    const auto it = object->find(key);
    return it == object->end() ? nullptr : &*it;
}

// At the top level the path is empty, so the key stands alone without a leading dot; under
// "layers[1]" the key "pitch" gives "layers[1].pitch".
std::string FieldReader::Path(std::string_view key) const {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

void FieldReader::Number(std::string_view key, float& out, float min, float max) const {
    const json* v = Find(key);
    if (v == nullptr) {
        return;
    }
    if (!v->is_number()) {
        report.Error(Path(key), "expected a number, found " + TypeName(*v));
        return;
    }
    // The value is narrowed to float only after it is cut to 1e30 either way, because converting a
    // double beyond float's range is undefined. So 1e300 first becomes 1e30 and then max. A value
    // that is not finite counts as 0 before the range check.
    const double d = v->get<double>();
    out = ClampField(std::isfinite(d) ? static_cast<float>(std::clamp(d, -1e30, 1e30)) : 0.0f, min, max,
                     Path(key), report);
}

void FieldReader::Integer(std::string_view key, int& out, int min, int max) const {
    const json* v = Find(key);
    if (v == nullptr) {
        return;
    }
    // A number written with a fraction is refused even when it is whole: 3.0 is stored as floating
    // point. The message shows the number itself in that case, and the type name for anything
    // else.
    if (!v->is_number_integer()) {
        report.Error(Path(key),
                     "expected a whole number, found " + (v->is_number() ? v->dump() : TypeName(*v)));
        return;
    }
    const long long n = v->is_number_unsigned()
                            ? static_cast<long long>(std::min<std::uint64_t>(v->get<std::uint64_t>(),
                                                                             static_cast<std::uint64_t>(max)))
                            : v->get<long long>();
    const long long kept = std::clamp<long long>(n, min, max);
    if (kept != n) {
        report.Warning(Path(key), Format("{0} is outside {1}..{2}, using {3}", n, min, max, kept));
    }
    out = static_cast<int>(kept);
}

void FieldReader::Seed(std::string_view key, std::uint32_t& out) const {
    const json* v = Find(key);
    if (v == nullptr) {
        return;
    }
    // The sign is tested only for values held as signed; unsigned ones cannot be negative.
    if (!v->is_number_integer() || (!v->is_number_unsigned() && v->get<long long>() < 0)) {
        report.Error(Path(key), "expected a whole number of 0 or more");
        return;
    }
    // Larger seeds are not refused but keep their low 32 bits, so 4294967297 becomes 1.
    out = static_cast<std::uint32_t>(v->get<std::uint64_t>() & 0xFFFFFFFFu);
}

void FieldReader::Bool(std::string_view key, bool& out) const {
    const json* v = Find(key);
    if (v == nullptr) {
        return;
    }
    if (!v->is_boolean()) {
        report.Error(Path(key), "expected true or false, found " + TypeName(*v));
        return;
    }
    out = v->get<bool>();
}

void FieldReader::Text(std::string_view key, std::string& out) const {
    const json* v = Find(key);
    if (v == nullptr) {
        return;
    }
    if (!v->is_string()) {
        report.Error(Path(key), "expected a string, found " + TypeName(*v));
        return;
    }
    out = v->get<std::string>();
}

void FieldReader::RampValue(std::string_view key, Ramp& out, float min, float max) const {
    const json* v = Find(key);
    if (v == nullptr) {
        return;
    }
    // Shared by the constant and the pair forms. On a wrong type it leaves the target as it was,
    // so one bad element of a pair does not stop the other from being read.
    auto read = [&](const json& item, std::string field, float& into) {
        if (!item.is_number()) {
            report.Error(field, "expected a number, found " + TypeName(item));
            return;
        }
        into = ClampField(static_cast<float>(std::clamp(item.get<double>(), -1e30, 1e30)), min, max, field,
                          report);
    };
    if (v->is_number()) {
        read(*v, Path(key), out.start);
        // Copied after the clamp, so a constant ramp has equal ends within the range.
        out.end = out.start;
    } else if (v->is_array() && v->size() == 2) {
        read((*v)[0], Path(key) + "[0]", out.start);
        read((*v)[1], Path(key) + "[1]", out.end);
    } else {
        report.Error(Path(key), "expected a number or [start, end]");
    }
}

// Returns false without a report when the value was not an object, since the constructor has
// already reported that. A member that is present passes whatever its type, even null.
bool FieldReader::Require(std::string_view key) const {
    if (object != nullptr && Find(key) == nullptr) {
        report.Error(Path(key), "missing");
        return false;
    }
    return object != nullptr;
}

void FieldReader::WarnUnknown(std::initializer_list<std::string_view> known) const {
    if (object == nullptr) {
        return;
    }
    for (const auto& [key, value] : object->items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            report.Warning(Path(key), "unknown field, ignored");
        }
    }
}

bool ParseJsonText(std::string_view text, json& out, LoadReport& report) {
    std::string error;
    if (!platform::ParseJson(text, out, error)) {
        report.Error("", error);
        return false;
    }
    return true;
}

// Checks both members before returning, so a file wrong in both gets two errors from one load.
// Loaders stop on false, as the rest of the file may follow different rules.
bool CheckHeader(const FieldReader& reader, std::string_view kind) {
    if (!reader.IsObject()) {
        return false;
    }
    bool ok = true;
    if (reader.Require("format")) {
        // Require has returned true, so Find gives a pointer that is not null here.
        const json& format = *reader.Find("format");
        if (!format.is_number_integer() || format.get<long long>() != 1) {
            reader.Report().Error(reader.Path("format"),
                                  "unsupported format " + format.dump() + " (expected 1)");
            ok = false;
        }
    } else {
        ok = false;
    }
    if (reader.Require("kind")) {
        const json& k = *reader.Find("kind");
        if (!k.is_string() || k.get<std::string>() != kind) {
            reader.Report().Error(reader.Path("kind"),
                                  "expected \"" + std::string(kind) + "\", found " + k.dump());
            ok = false;
        }
    } else {
        ok = false;
    }
    return ok;
}

} // namespace platform
