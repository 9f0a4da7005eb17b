#pragma once
// A value read together with what the store actually holds under its key: nothing, a value of
// the asked type, or a value of another type (which a plain GetInt or GetString silently turns into
// the caller's default). A reader that must fall back and say so tells the last case from the first.
#include <string>
#include <string_view>

namespace platform {

class PrefStore;

enum class StoredKind { Absent, Value, OtherType };

struct StoredInt {
    StoredKind kind = StoredKind::Absent;
    int value = 0; // when kind is Value
};

struct StoredString {
    StoredKind kind = StoredKind::Absent;
    std::string value; // when kind is Value
};

StoredInt ReadStoredInt(const PrefStore& store, std::string_view key);
StoredString ReadStoredString(const PrefStore& store, std::string_view key);

} // namespace platform
