/*
 * Turns a list of booleans into JSON text and back, telling blank text apart from text that is not
 * such a list.
 */
#include "platform/storage/BoolList.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/storage/JsonScalars.hpp"

#include <nlohmann/json.hpp>

namespace platform {

std::string WriteBoolList(const std::vector<bool>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i == 0 ? "" : ",";
        text += values[i] ? "true" : "false";
    }
    return text + "]";
}

BoolListRead ReadBoolList(std::string_view text) {
    // The JSON parser refuses empty input, but empty text is how "nothing stored" arrives.
    if (IsBlankJson(text)) {
        return {BoolListRead::Kind::Empty, {}};
    }
    nlohmann::json list;
    // The array test runs only after a successful parse.
    if (std::string error; !ParseJson(text, list, error) || !list.is_array()) {
        return {BoolListRead::Kind::Malformed, {}};
    }
    BoolListRead read{BoolListRead::Kind::Value, {}};
    read.values.reserve(list.size());
    for (const auto& item : list) {
        if (!item.is_boolean()) {
            // One wrong element rejects the whole list; [true,1] gives Malformed with no values,
            // not a list holding true.
            return {BoolListRead::Kind::Malformed, {}};
        }
        read.values.push_back(item.get<bool>());
    }
    return read;
}

} // namespace platform
