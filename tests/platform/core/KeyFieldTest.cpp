// Key fields are written by name in scene data; a field that may be absent takes null.
#include "platform/core/LoadContext.hpp"
#include "platform/core/Register.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <optional>

using namespace platform;
using namespace platform::testing;

namespace {

class KeyHolder : public Component {
public:
    // No case below expects A, so a key field that was never read from the scene would show up as
    // a mismatch.
    Key key = Key::A;
    std::optional<Key> spare;
};

// The initialiser runs before main, so the type is registered by the time a test loads a scene
// naming it. The variable exists only to make that happen.
[[maybe_unused]] const bool registered =
    RegisterType<KeyHolder>("TestKeyHolder", [](TypeBuilder<KeyHolder>& t) {
        t.Field("key", &KeyHolder::key).Field("spare", &KeyHolder::spare);
    });

// The comma is added only when there are fields, since a trailing one would make the JSON invalid.
// An empty argument gives a component with just its type.
std::string Scene(const std::string& fields) {
    return R"({"format":1,"objects":[{"name":"Hero","components":[{"type":"TestKeyHolder")" +
           (fields.empty() ? "" : "," + fields) + "}]}]}";
}

TEST(KeyField, ReadsEitherSpellingOfAKeyName) {
    struct Case {
        const char* written;
        Key key;
    };
    // The inner quotes belong to the JSON text. Upper or lower case and one word or two are
    // accepted, and the digit 1 is written as a string.
    const Case cases[] = {{"\"J\"", Key::J},
                          {"\"k\"", Key::K},
                          {"\"space\"", Key::Space},
                          {"\"UpArrow\"", Key::UpArrow},
                          {"\"left shift\"", Key::LeftShift},
                          {"\"1\"", Key::Digit1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // The same spelling goes into both fields, so the plain and the optional key are checked
        // by one load.
        Harness game(Scene(std::string(R"("key":)") + c.written + R"(,"spare":)" + c.written),
                     HarnessOptions::Bare());
        auto& holder = game.Find<KeyHolder>("Hero");
        EXPECT_EQ(holder.key, c.key);
        EXPECT_EQ(holder.spare, std::optional<Key>(c.key));
    }
}

TEST(KeyField, AnOptionalKeyIsNoneWhenNullOrNotWritten) {
    Harness unset(Scene(""), HarnessOptions::Bare());
    EXPECT_EQ(unset.Find<KeyHolder>("Hero").spare, std::nullopt);
    // An explicit null is a valid value here and ends the same way as leaving the field out.
    Harness cleared(Scene(R"("spare":null)"), HarnessOptions::Bare());
    EXPECT_EQ(cleared.Find<KeyHolder>("Hero").spare, std::nullopt);
}

TEST(KeyField, RefusesNumbersAndUnknownNames) {
    struct Case {
        const char* fields;
        const char* mentions;
    };
    // A value of the wrong kind and a string that names no key get different messages. The
    // optional field takes null but is otherwise just as strict, even about an empty string.
    const Case cases[] = {
        {R"("key":10)", "expected a key name"},
        {R"("key":"Hyper")", "unknown key \"Hyper\""},
        {R"("spare":"")", "unknown key"},
        {R"("spare":true)", "expected a key name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            Harness game(Scene(c.fields), HarnessOptions::Bare());
            // Reached only if the harness accepted the scene without throwing.
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            // The message must also name the component type, so that whoever wrote the scene can
            // find the faulty entry.
            EXPECT_NE(std::string(e.what()).find("TestKeyHolder"), std::string::npos) << e.what();
        }
    }
}

} // namespace
