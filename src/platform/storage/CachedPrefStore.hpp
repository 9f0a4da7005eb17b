#pragma once
// A preference store whose live values sit in memory; subclasses decide where Flush puts them.
#include "platform/storage/PrefStore.hpp"
#include "platform/storage/PrefValues.hpp"

namespace platform {

class CachedPrefStore : public PrefStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const PrefValues& Live() const { return values; }

protected:
    CachedPrefStore() = default;

    PrefValues values;
    // Set by every write, cleared by the subclass once the values are safely stored.
    bool dirty = false;
};

} // namespace platform
