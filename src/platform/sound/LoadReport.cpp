/*
 * Formats each problem as one line and files it as an error or a warning. The file name is copied
 * into the line at that moment, so loaders set it before reading anything.
 */
#include "platform/sound/LoadReport.hpp"

namespace platform {

namespace {

std::string Line(std::string_view file, std::string_view field, std::string_view message) {
    std::string line(file);
    line += ": ";
    // Problems with the whole file, such as a syntax error, have no field and skip this part.
    if (!field.empty()) {
        line += field;
        line += ": ";
    }
    line += message;
    return line;
}

} // namespace

void LoadReport::Error(std::string_view field, std::string_view message) {
    errors.push_back(Line(file, field, message));
}

void LoadReport::Warning(std::string_view field, std::string_view message) {
    warnings.push_back(Line(file, field, message));
}

} // namespace platform
