/*
 * Fills C++ values from JSON values, refusing a wrong kind or an out-of-range number through
 * ctx.Fail with a message saying what was expected or found. The readers build on each other:
 * vectors and number-list colours go through ReadVector, which reads each number as a float, and a
 * float is first read as a double. ReadRecord walks a JSON object and hands each value to the read
 * function registered for its field, so records can nest. The code after a refusal relies on
 * ctx.Fail not returning, for instance where a looked-up pointer is used next.
 */
#include "platform/core/FieldCodec.hpp"

#include "platform/core/Resources.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// Both integer types of the library come out as "int", so 3 is an "int" and 3.0 a "float" in
// messages. The default takes the remaining types of the library, such as binary.
std::string JsonKind(const nlohmann::json& v) {
    switch (v.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "int";
    case nlohmann::json::value_t::number_float:
        return "float";
    case nlohmann::json::value_t::string:
        return "string";
    case nlohmann::json::value_t::array:
        return "list";
    case nlohmann::json::value_t::object:
        return "object";
    default:
        return "value";
    }
}

void FieldCodec<int>::Read(const nlohmann::json& v, int& out, LoadContext& ctx) {
    if (!v.is_number_integer()) {
        ctx.Fail("expected int, got " + JsonKind(v));
    }
    // The library keeps parsed non-negative integers as unsigned, so each sign is tested in its
    // own 64-bit type. 3000000000 is compared with 2147483647 and refused; read as signed,
    // 18446744073709551615 would turn into -1 and pass.
    const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <=
                                                   static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                             : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                   v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        ctx.Fail("the integer " + v.dump() + " is beyond the range of an int");
    }
    out = v.get<int>();
}

void FieldCodec<double>::Read(const nlohmann::json& v, double& out, LoadContext& ctx) {
    if (!v.is_number()) {
        ctx.Fail("expected float, got " + JsonKind(v));
    }
    // Integers are numbers too, so 2 in the data reads as 2.0.
    const double value = v.get<double>();
    if (!std::isfinite(value)) {
        ctx.Fail("the number is beyond the range of a float");
    }
    out = value;
}

void FieldCodec<float>::Read(const nlohmann::json& v, float& out, LoadContext& ctx) {
    double value = 0;
    FieldCodec<double>::Read(v, value, ctx);
    // Compared while still a double, because casting a double beyond a float's range is undefined.
    // Precision may still be lost: 0.1 becomes the nearest float.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Fail("the number " + v.dump() + " is beyond the range of a float");
    }
    out = static_cast<float>(value);
}

namespace {
// N is the array's size and the most numbers accepted. Entries that the data leaves out keep what
// the caller put in `out`, which is how defaults for missing components work.
template <int N> void ReadVector(const nlohmann::json& v, float (&out)[N], int minimum, LoadContext& ctx) {
    if (!v.is_array() || static_cast<int>(v.size()) < minimum || static_cast<int>(v.size()) > N) {
        ctx.Fail("expected a vector of " + std::to_string(minimum) + " to " + std::to_string(N) +
                 " numbers, got " + JsonKind(v));
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) {
            ctx.Fail("expected numbers in the vector");
        }
        FieldCodec<float>::Read(v[i], out[i], ctx);
    }
}
} // namespace

void FieldCodec<Vec2>::Read(const nlohmann::json& v, Vec2& out, LoadContext& ctx) {
    float values[2] = {out.x, out.y};
    ReadVector<2>(v, values, 2, ctx);
    out = {values[0], values[1]};
}

void FieldCodec<Vec3>::Read(const nlohmann::json& v, Vec3& out, LoadContext& ctx) {
    // z starts at 0 and not at the field's old value, so [3, 4] always gives (3, 4, 0).
    float values[3] = {out.x, out.y, 0.0f};
    ReadVector<3>(v, values, 2, ctx);
    out = {values[0], values[1], values[2]};
}

void FieldCodec<Color>::Read(const nlohmann::json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {
        if (auto c = Color::FromHex(v.get<std::string>())) {
            out = *c;
            return;
        }
        ctx.Fail("bad colour \"" + v.get<std::string>() + "\" (expected #RRGGBB or #RRGGBBAA)");
    }
    // Opaque white to start with; with a minimum of three numbers, only alpha can be left out, and
    // [1, 0, 0] is opaque red.
    float values[4] = {1, 1, 1, 1};
    ReadVector<4>(v, values, 3, ctx);
    out = {values[0], values[1], values[2], values[3]};
}

void FieldCodec<Key>::Read(const nlohmann::json& v, Key& out, LoadContext& ctx) {
    if (!v.is_string()) {
        ctx.Fail("expected a key name such as \"J\" or \"space\", got " + JsonKind(v));
    }
    const auto key = KeyFromName(v.get_ref<const std::string&>());
    if (!key) {
        ctx.Fail("unknown key \"" + v.get<std::string>() + "\"");
    }
    out = *key;
}

// Takes three forms: an integer used as the raw bits, one of two words for the whole mask, or a
// list of layer names.
void FieldCodec<LayerMask>::Read(const nlohmann::json& v, LayerMask& out, LoadContext& ctx) {
    if (v.is_number_integer()) {
        out.bits = static_cast<std::uint32_t>(v.get<long long>());
        return;
    }
    if (v.is_string() && (v == "Everything" || v == "Nothing")) {
        out = v == "Everything" ? LayerMask::Everything() : LayerMask::Nothing();
        return;
    }
    if (!v.is_array()) {
        ctx.Fail("expected a layer mask (a list of layer names), got " + JsonKind(v));
    }
    // Cleared first, so the mask holds just the listed layers and an empty list means none. Names
    // standing for layers 0 and 3 give 1 | 8 = 9.
    out.bits = 0;
    for (const auto& name : v) {
        // An entry that is not a string becomes -1 and is refused in the same way as an unknown
        // name.
        const int layer = name.is_string() ? ctx.LayerFromName(name.get<std::string>()) : -1;
        if (layer < 0) {
            ctx.Fail("unknown layer " + name.dump());
        }
        out.bits |= 1u << layer;
    }
}

void FieldCodec<TemplateRef>::Read(const nlohmann::json& v, TemplateRef& out, LoadContext& ctx) {
    if (v.is_null()) {
        out.reset();
        return;
    }
    if (!v.is_string()) {
        ctx.Fail("expected a template path, got " + JsonKind(v));
    }
    try {
        out = ctx.Assets().LoadTemplate(v.get<std::string>());
    } catch (const LoadError& e) {
        // Puts the template's path before the cause, so a failure deep in the template also tells
        // which field value led to it.
        ctx.Fail(std::string("template \"") + v.get<std::string>() + "\": " + e.what());
    }
}

// A null result means "no type asked for", and the reference codec then accepts a component of
// whatever type fits the field.
const TypeInfo* NamedComponentType(std::string_view typeName, LoadContext& ctx) {
    if (typeName.empty()) {
        return nullptr;
    }
    const TypeInfo* named = TypeRegistry::Instance().Find(typeName);
    if (!named) {
        ctx.Fail("unknown component type \"" + std::string(typeName) + "\"");
    }
    return named;
}

// `record` must point to an object of the type that `info` describes, since the field readers cast
// it back unchecked. Fields the data does not name keep their present values, while a misspelt key
// is refused.
void ReadRecord(const RecordInfo& info, const nlohmann::json& v, void* record, LoadContext& ctx) {
    if (!v.is_object()) {
        ctx.Fail("expected a " + info.name + " record, got " + JsonKind(v));
    }
    for (const auto& [key, value] : v.items()) {
        const FieldInfo* field = info.FindField(key);
        if (!field) {
            ctx.Fail("unknown field \"" + key + "\" of record " + info.name);
        }
        field->read(record, value, ctx);
    }
}

} // namespace platform
