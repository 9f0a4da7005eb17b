// Reading a key together with what it holds: nothing, the asked type, or another type.
#include "platform/storage/StoredValue.hpp"

#include "platform/storage/MemoryPrefStore.hpp"

#include <climits>
#include <gtest/gtest.h>

namespace {

using platform::MemoryPrefStore;
using platform::StoredKind;

// One state of the key "k" and what both readers must report for it. Unless the kind is Value, the
// expected value is 0 or an empty string. The setup lambdas fit a plain function pointer because
// they capture nothing.
struct Case {
    const char* name;
    void (*store)(MemoryPrefStore&);
    StoredKind intKind;
    int intValue;
    StoredKind stringKind;
    const char* stringValue;
};

// The kind is what separates a stored 0 from a missing key, as both give the value 0. Nothing is
// converted: the string "7" is not read as an int, nor is the float 2.
TEST(StoredValue, TellsAnAbsentKeyFromAValueOfAnotherType) {
    const Case cases[] = {
        {"absent", [](MemoryPrefStore&) {}, StoredKind::Absent, 0, StoredKind::Absent, ""},
        {"int 0", [](MemoryPrefStore& s) { s.SetInt("k", 0); }, StoredKind::Value, 0, StoredKind::OtherType,
         ""},
        {"int 1", [](MemoryPrefStore& s) { s.SetInt("k", 1); }, StoredKind::Value, 1, StoredKind::OtherType,
         ""},
        {"int -15", [](MemoryPrefStore& s) { s.SetInt("k", -15); }, StoredKind::Value, -15,
         StoredKind::OtherType, ""},
        {"int max", [](MemoryPrefStore& s) { s.SetInt("k", INT_MAX); }, StoredKind::Value, INT_MAX,
         StoredKind::OtherType, ""},
        {"string \"7\"", [](MemoryPrefStore& s) { s.SetString("k", "7"); }, StoredKind::OtherType, 0,
         StoredKind::Value, "7"},
        {"empty string", [](MemoryPrefStore& s) { s.SetString("k", ""); }, StoredKind::OtherType, 0,
         StoredKind::Value, ""},
        {"string \"-\"", [](MemoryPrefStore& s) { s.SetString("k", "-"); }, StoredKind::OtherType, 0,
         StoredKind::Value, "-"},
        {"float 2", [](MemoryPrefStore& s) { s.SetFloat("k", 2.0f); }, StoredKind::OtherType, 0,
         StoredKind::OtherType, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps one case's "k" from showing up in the next.
        MemoryPrefStore store;
        c.store(store);
        const auto asInt = platform::ReadStoredInt(store, "k");
        EXPECT_EQ(asInt.kind, c.intKind);
        EXPECT_EQ(asInt.value, c.intValue);
        // Reads the same store again, so it also shows that asking for the wrong type first left
        // the value in place.
        const auto asString = platform::ReadStoredString(store, "k");
        EXPECT_EQ(asString.kind, c.stringKind);
        EXPECT_EQ(asString.value, c.stringValue);
    }
}

} // namespace
