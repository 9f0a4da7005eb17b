/*
 * Keeps each value as a variant of int, float or string, so a key has one type at a time, that of
 * its last write. The typed setters all pass through Set and the typed getters through Find, while
 * Entries gives read-only access for walking the whole map.
 */
#pragma once
// The typed key/value map behind every preference store, also what a store file holds.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;

class PrefValues {
public:
    using Map = std::map<std::string, PrefValue, std::less<>>;

    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, PrefValue value);

    bool HasKey(std::string_view key) const { return entries.find(key) != entries.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll() { entries.clear(); }

    bool Empty() const { return entries.empty(); }
    const Map& Entries() const { return entries; }

    // Types count as well as values: int 1 and float 1.0 under the same key are unequal.
    friend bool operator==(const PrefValues&, const PrefValues&) = default;

private:
    // The pointer leads into the map, so it must not be kept across a write or delete of that key.
    template <typename V> const V* Find(std::string_view key) const;

    Map entries;
};

} // namespace platform
