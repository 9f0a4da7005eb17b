/*
 * Appends JSON tokens to one string as they are requested, adding commas itself. Each value and
 * key first passes through BeforeValue, which uses a stack with one flag per open bracket. The
 * caller must pair Begin with End and call Key before each member's value, as nothing here checks
 * it.
 */
#include "platform/storage/JsonTextWriter.hpp"

#include "platform/storage/JsonScalars.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

std::string Dump(const nlohmann::json& value) {
    // An indent of -1 keeps the output on one line.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

void JsonTextWriter::BeforeValue() {
    // The comma was already settled when the key was written, so the value after it adds none.
    if (afterKey) {
        afterKey = false;
        return;
    }
    if (!hasMember.empty()) {
        if (hasMember.back()) {
            text += ',';
        }
        hasMember.back() = true;
    }
}

void JsonTextWriter::Open(char bracket) {
    BeforeValue();
    text += bracket;
    // Pushed after BeforeValue, so the comma before the bracket is judged by the enclosing level.
    // For [1,[2]] the inner 2 sees a fresh false and gets no comma.
    hasMember.push_back(false);
}

void JsonTextWriter::Close(char bracket) {
    text += bracket;
    if (!hasMember.empty()) {
        hasMember.pop_back();
    }
}

void JsonTextWriter::BeginObject() {
    Open('{');
}
void JsonTextWriter::EndObject() {
    Close('}');
}
void JsonTextWriter::BeginArray() {
    Open('[');
}
void JsonTextWriter::EndArray() {
    Close(']');
}

void JsonTextWriter::Key(std::string_view name) {
    BeforeValue();
    text += Dump(nlohmann::json(name));
    text += ':';
    afterKey = true;
}

void JsonTextWriter::Int(std::int64_t value) {
    BeforeValue();
    text += std::to_string(value);
}

void JsonTextWriter::UInt(std::uint64_t value) {
    BeforeValue();
    text += std::to_string(value);
}

void JsonTextWriter::Float(float value) {
    BeforeValue();
    text += Dump(nlohmann::json(FloatAsJsonNumber(value)));
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    text += Dump(nlohmann::json(value));
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    text += value ? "true" : "false";
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    text += Dump(nlohmann::json(value));
}

void JsonTextWriter::Null() {
    BeforeValue();
    text += "null";
}

} // namespace platform
