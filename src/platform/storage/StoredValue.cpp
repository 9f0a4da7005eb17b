#include "platform/storage/StoredValue.hpp"

#include "platform/storage/PrefStore.hpp"

namespace platform {

// A stored value of the asked type comes back whatever the default; another type comes back as
// each default in turn.

StoredInt ReadStoredInt(const PrefStore& store, std::string_view key) {
    if (!store.HasKey(key)) {
        return {};
    }
    const int first = store.GetInt(key, 0);
    if (first != store.GetInt(key, 1)) {
        return {StoredKind::OtherType, 0};
    }
    return {StoredKind::Value, first};
}

StoredString ReadStoredString(const PrefStore& store, std::string_view key) {
    if (!store.HasKey(key)) {
        return {};
    }
    std::string first = store.GetString(key, "");
    if (first != store.GetString(key, "-")) {
        return {StoredKind::OtherType, {}};
    }
    return {StoredKind::Value, std::move(first)};
}

} // namespace platform
