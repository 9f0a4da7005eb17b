/*
 * Reads body constraints from scene JSON, given as flag bits, one name or a list of names. Read
 * picks the form by JSON type, and names go through one table lookup that reports unknown ones to
 * the load context.
 */
#include "platform/physics/detail/EnumNames.hpp"

namespace platform {

namespace {

constexpr std::pair<BodyConstraints, const char*> kConstraintNames[] = {
    {BodyConstraints::None, "None"},
    {BodyConstraints::FreezePositionX, "FreezePositionX"},
    {BodyConstraints::FreezePositionY, "FreezePositionY"},
    {BodyConstraints::FreezeRotation, "FreezeRotation"},
    {BodyConstraints::FreezePosition, "FreezePosition"},
    {BodyConstraints::FreezeAll, "FreezeAll"},
};

BodyConstraints ConstraintNamed(const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_string()) {
        ctx.Fail("expected a constraint name, got " + JsonKind(v));
    }
    for (const auto& [value, name] : kConstraintNames) {
        if (v.get<std::string>() == name) {
            return value;
        }
    }
    ctx.Fail("unknown constraint \"" + v.get<std::string>() + "\"");
    return BodyConstraints::None;
}

} // namespace

void FieldCodec<BodyConstraints>::Read(const nlohmann::json& v, BodyConstraints& out, LoadContext& ctx) {
    if (v.is_number_integer()) {
        const int bits = v.get<int>();
        // Three flag bits make 0 to 7 the whole range.
        if (bits < 0 || bits > 7) {
            ctx.Fail("constraint flags are 0 to 7");
        }
        out = static_cast<BodyConstraints>(bits);
        return;
    }
    if (v.is_array()) {
        // Names are joined with OR, so duplicates do no harm, an empty list means None, and `out`
        // is assigned once at the end.
        BodyConstraints set = BodyConstraints::None;
        for (const auto& item : v) {
            set = set | ConstraintNamed(item, ctx);
        }
        out = set;
        return;
    }
    out = ConstraintNamed(v, ctx);
}

} // namespace platform
