#pragma once
// Reads an input data file (bindings, recordings) and hands its JSON to a reader; every refusal
// names the file once.
#include "platform/base/JsonText.hpp"
#include "platform/input/InputDataError.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace platform {

template <typename Reader> auto ReadInputDataFile(const std::filesystem::path& file, Reader read) {
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw InputDataError("cannot open " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    if (std::string error; !ParseJson(text.str(), doc, error)) {
        throw InputDataError(name + ": " + error);
    }
    try {
        return read(doc);
    } catch (const InputDataError& e) {
        throw InputDataError(name + ": " + e.what());
    }
}

} // namespace platform
