#pragma once
// Reads the members of animation files, collecting every problem as "file: path: message" instead of
// throwing, so one broken file reports all its faults and nothing half-read is used.
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonFields {
public:
    explicit JsonFields(std::string file) : file(std::move(file)) {}

    void Error(std::string_view path, std::string_view message);
    const std::vector<std::string>& Errors() const { return errors; }
    bool HasErrors() const { return !errors.empty(); }

    static std::string Join(std::string_view path, std::string_view key);
    static std::string Join(std::string_view path, std::size_t index);

    // Checks `node` is an object with no members outside `allowed`; reports otherwise.
    bool Object(const nlohmann::json& node, std::string_view path,
                std::initializer_list<std::string_view> allowed);

    // Members of an object already checked by Object(). A required member that is missing, or a member
    // of the wrong type, is reported and read as empty.
    const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) const;
    const nlohmann::json* Array(const nlohmann::json& object, std::string_view key, std::string_view path,
                                bool required);
    std::optional<std::string> String(const nlohmann::json& object, std::string_view key,
                                      std::string_view path, bool required);
    std::optional<float> Number(const nlohmann::json& object, std::string_view key, std::string_view path,
                                bool required);
    std::optional<int> Integer(const nlohmann::json& object, std::string_view key, std::string_view path,
                               bool required);
    std::optional<bool> Bool(const nlohmann::json& object, std::string_view key, std::string_view path,
                             bool required);

    // Plain values, reported at `path` itself.
    std::optional<float> NumberValue(const nlohmann::json& value, std::string_view path);
    std::optional<int> IntegerValue(const nlohmann::json& value, std::string_view path);

private:
    std::string file;
    std::vector<std::string> errors;
};

} // namespace platform
