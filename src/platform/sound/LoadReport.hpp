#pragma once
// What a sound loader found wrong. Every line names the file and the field:
// "sounds/jump.json: envelope.attack: expected a number". Errors refuse the file; warnings
// (a value clamped into range, an unknown field) keep it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct LoadReport {
    std::string file;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    bool Ok() const { return errors.empty(); }
    void Error(std::string_view field, std::string_view message);
    void Warning(std::string_view field, std::string_view message);
};

template <typename T> struct Loaded {
    std::optional<T> value; // empty when the report has errors
    LoadReport report;
};

} // namespace platform
