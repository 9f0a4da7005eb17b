#pragma once
// Reads an input data file (bindings, recordings) and hands its JSON to a reader; every refusal
// names the file once.
#include "platform/input/InputDataError.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

template <typename Reader> auto ReadInputDataFile(const std::filesystem::path& file, Reader read) {
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw InputDataError("cannot open " + file.string());
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw InputDataError(name + ": not valid JSON (" + e.what() + ")");
    }
    try {
        return read(doc);
    } catch (const InputDataError& e) {
        throw InputDataError(name + ": " + e.what());
    }
}

} // namespace platform
