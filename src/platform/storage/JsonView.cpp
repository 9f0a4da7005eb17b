/*
 * Wraps a pointer to a parsed JSON value and offers typed reads that check the kind before
 * converting. ParseJsonText owns the parsed tree and passes a view of its root to the callback;
 * Member and Element then give views deeper into that same tree, without copying.
 */
#include "platform/storage/JsonView.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/storage/JsonScalars.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

bool JsonView::IsObject() const {
    return value->is_object();
}
bool JsonView::IsArray() const {
    return value->is_array();
}

std::optional<JsonView> JsonView::Member(std::string_view name) const {
    if (!value->is_object()) {
        return std::nullopt;
    }
    auto it = value->find(name);
    if (it == value->end()) {
        return std::nullopt;
    }
    return JsonView(*it);
}

std::size_t JsonView::Size() const {
    return value->is_array() ? value->size() : 0;
}

JsonView JsonView::Element(std::size_t index) const {
    // Unchecked: the value must be an array and index must be below Size().
    return JsonView((*value)[index]);
}

bool JsonView::ReadInt64(std::int64_t& out) const {
    // The parser stores non-negative integers as unsigned, so these are tested first and checked
    // against the signed maximum: 9223372036854775807 passes, 9223372036854775808 is refused.
    if (value->is_number_unsigned()) {
        auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return false;
        }
        out = static_cast<std::int64_t>(number);
        return true;
    }
    // Also true for unsigned values, but those have returned above; parsed negative numbers end up
    // here.
    if (value->is_number_integer()) {
        out = value->get<std::int64_t>();
        return true;
    }
    return false;
}

bool JsonView::ReadUInt64(std::uint64_t& out) const {
    // A parsed -1 is stored as signed and 1.0 as floating point, so both are refused.
    if (!value->is_number_unsigned()) {
        return false;
    }
    out = value->get<std::uint64_t>();
    return true;
}

bool JsonView::ReadDouble(double& out) const {
    if (!value->is_number()) {
        return false;
    }
    out = value->get<double>();
    return true;
}

bool JsonView::ReadBool(bool& out) const {
    if (!value->is_boolean()) {
        return false;
    }
    out = value->get<bool>();
    return true;
}

bool JsonView::ReadString(std::string& out) const {
    if (!value->is_string()) {
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool ParseJsonText(std::string_view text, const std::function<void(JsonView)>& use) {
    if (IsBlankJson(text)) {
        return false;
    }
    // Lives only for this call, which is why a view kept after the callback would dangle.
    nlohmann::json root;
    if (std::string error; !ParseJson(text, root, error)) {
        return false;
    }
    use(JsonView(root));
    return true;
}

} // namespace platform
