#pragma once
// Writes compact JSON text in exactly the order it is told, for formats whose member order matters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonTextWriter {
public:
    void BeginObject();
    void EndObject();
    // The name of the next member of the current object.
    void Key(std::string_view name);
    void BeginArray();
    void EndArray();

    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value); // shortest text that reads back to the same float
    void Double(double value);
    void Bool(bool value);
    void String(std::string_view value); // UTF-8; invalid bytes are written as U+FFFD
    void Null();

    const std::string& Text() const { return text; }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);

    std::string text;
    std::vector<bool> hasMember; // per open object or array: whether a comma is due
    bool afterKey = false;
};

} // namespace platform
