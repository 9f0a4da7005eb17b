#pragma once
// Reads the members of one JSON object for the sound loaders, writing what is wrong into a report
// under the member's full path ("layers[1].envelope.attack"). A member that is absent leaves the
// value as it was, so defaults and inherited values stay.
#include "platform/sound/LoadReport.hpp"
#include "platform/sound/Voice.hpp"

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

class FieldReader {
public:
    // A reader over a value that is not an object reports it and reads nothing.
    FieldReader(const nlohmann::json& value, std::string path, LoadReport& report);

    bool IsObject() const { return object != nullptr; }
    const nlohmann::json* Find(std::string_view key) const;
    std::string Path(std::string_view key) const;
    const std::string& Path() const { return path; }
    LoadReport& Report() const { return report; }

    // Numbers outside [min, max] are clamped with a warning; a value of the wrong type is an error.
    void Number(std::string_view key, float& out, float min, float max) const;
    void Integer(std::string_view key, int& out, int min, int max) const;
    void Seed(std::string_view key, std::uint32_t& out) const;
    void Bool(std::string_view key, bool& out) const;
    void Text(std::string_view key, std::string& out) const;
    // A number (constant) or [start, end].
    void RampValue(std::string_view key, Ramp& out, float min, float max) const;
    // A required member that is missing is an error.
    bool Require(std::string_view key) const;
    // Warns about members not in the list (most often a misspelt name).
    void WarnUnknown(std::initializer_list<std::string_view> known) const;

private:
    const nlohmann::json* object = nullptr;
    std::string path;
    LoadReport& report;
};

// Keeps a number within [min, max], warning under the field's path when it had to move.
float ClampField(float value, float min, float max, std::string_view field, LoadReport& report);

// Parses JSON text without throwing; a syntax error goes into the report.
bool ParseJsonText(std::string_view text, nlohmann::json& out, LoadReport& report);

// The top of every sound file: "format": 1 and the expected "kind".
bool CheckHeader(const FieldReader& reader, std::string_view kind);

} // namespace platform
