/*
 * Lookups and writes over one ordered map, where the typed getters share Find and fall back to the
 * caller's default whenever it returns null.
 */
#include "platform/storage/PrefValues.hpp"

namespace platform {

template <typename V> const V* PrefValues::Find(std::string_view key) const {
    auto it = entries.find(key);
    // The result is null both for a missing key and for another type, so an int 3 read through
    // GetFloat gives the default, not 3.0.
    return it == entries.end() ? nullptr : std::get_if<V>(&it->second);
}

int PrefValues::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PrefValues::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PrefValues::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PrefValues::Set(std::string_view key, PrefValue value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else {
        // Assigning the whole variant lets a key change type: SetInt over a stored string drops
        // the string.
        it->second = std::move(value);
    }
}

void PrefValues::DeleteKey(std::string_view key) {
    auto it = entries.find(key);
    if (it != entries.end()) {
        entries.erase(it);
    }
}

} // namespace platform
