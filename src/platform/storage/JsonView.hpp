#pragma once
// A read-only look at one value of parsed JSON, so templates in headers can read JSON without
// including the JSON library. Views are valid only inside the ParseJsonText callback that gave them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class JsonView {
public:
    explicit JsonView(const nlohmann::json& value) : value(&value) {}

    bool IsObject() const;
    bool IsArray() const;
    // The member of an object; nothing for a missing member or a value that is not an object.
    std::optional<JsonView> Member(std::string_view name) const;
    // Elements of an array (0 for anything else).
    std::size_t Size() const;
    JsonView Element(std::size_t index) const;

    // Each reader leaves `out` alone and returns false when the value is not of that kind.
    bool ReadInt64(std::int64_t& out) const;   // integers only, within range
    bool ReadUInt64(std::uint64_t& out) const; // non-negative integers only
    bool ReadDouble(double& out) const;        // any number
    bool ReadBool(bool& out) const;
    bool ReadString(std::string& out) const;

private:
    const nlohmann::json* value;
};

// Parses `text` and hands its root to `use`. False, without calling `use`, for empty, blank or
// malformed text. Never throws.
bool ParseJsonText(std::string_view text, const std::function<void(JsonView)>& use);

} // namespace platform
