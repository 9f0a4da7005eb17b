/*
 * Answers reads from the in-memory PrefValues and passes writes to it, raising `dirty` after each
 * change so that a subclass's Flush can tell whether there is work to do. No setter compares old
 * and new values.
 */
#include "platform/storage/CachedPrefStore.hpp"

namespace platform {

int CachedPrefStore::GetInt(std::string_view key, int defaultValue) const {
    return values.GetInt(key, defaultValue);
}

void CachedPrefStore::SetInt(std::string_view key, int value) {
    values.SetInt(key, value);
    dirty = true;
}

float CachedPrefStore::GetFloat(std::string_view key, float defaultValue) const {
    return values.GetFloat(key, defaultValue);
}

void CachedPrefStore::SetFloat(std::string_view key, float value) {
    values.SetFloat(key, value);
    dirty = true;
}

std::string CachedPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return values.GetString(key, defaultValue);
}

void CachedPrefStore::SetString(std::string_view key, std::string_view value) {
    values.SetString(key, value);
    dirty = true;
}

bool CachedPrefStore::HasKey(std::string_view key) const {
    return values.HasKey(key);
}

void CachedPrefStore::DeleteKey(std::string_view key) {
    // Marks the store dirty even if the key was absent.
    values.DeleteKey(key);
    dirty = true;
}

void CachedPrefStore::DeleteAll() {
    values.DeleteAll();
    dirty = true;
}

} // namespace platform
