/*
 * Translates a Key into either of two spellings and turns text back into a Key. One compile-time
 * table holds both spellings and is indexed directly by the enum value, so the two forward lookups
 * are a bounds check and an array read. The reverse lookup goes through a map built once from the
 * same table plus a short list of aliases, with every map key in lower case. A new key needs an
 * enum value and a row at the same position in the table, and Key::Slash must stay last because
 * kKeyCount is derived from it.
 */
#include "platform/input/Key.hpp"

#include "platform/input/AsciiCase.hpp"

#include <array>
#include <map>
#include <string>

namespace platform {

namespace {

// The views point at string literals, so what KeyName and KeyDataName return stays valid for the
// life of the program.
struct KeyNames {
    // Forward lookups go by position and never read this; it serves the order check and the
    // reverse map.
    Key key;
    std::string_view name;
    std::string_view dataName;
};

// In enum order; the check below keeps the two in step.
constexpr std::array<KeyNames, kKeyCount> kKeys = {{
    {Key::A, "A", "a"},
    {Key::B, "B", "b"},
    {Key::C, "C", "c"},
    {Key::D, "D", "d"},
    {Key::E, "E", "e"},
    {Key::F, "F", "f"},
    {Key::G, "G", "g"},
    {Key::H, "H", "h"},
    {Key::I, "I", "i"},
    {Key::J, "J", "j"},
    {Key::K, "K", "k"},
    {Key::L, "L", "l"},
    {Key::M, "M", "m"},
    {Key::N, "N", "n"},
    {Key::O, "O", "o"},
    {Key::P, "P", "p"},
    {Key::Q, "Q", "q"},
    {Key::R, "R", "r"},
    {Key::S, "S", "s"},
    {Key::T, "T", "t"},
    {Key::U, "U", "u"},
    {Key::V, "V", "v"},
    {Key::W, "W", "w"},
    {Key::X, "X", "x"},
    {Key::Y, "Y", "y"},
    {Key::Z, "Z", "z"},
    {Key::Digit0, "Digit0", "0"},
    {Key::Digit1, "Digit1", "1"},
    {Key::Digit2, "Digit2", "2"},
    {Key::Digit3, "Digit3", "3"},
    {Key::Digit4, "Digit4", "4"},
    {Key::Digit5, "Digit5", "5"},
    {Key::Digit6, "Digit6", "6"},
    {Key::Digit7, "Digit7", "7"},
    {Key::Digit8, "Digit8", "8"},
    {Key::Digit9, "Digit9", "9"},
    {Key::Space, "Space", "space"},
    {Key::Enter, "Enter", "enter"},
    {Key::Escape, "Escape", "escape"},
    {Key::Backspace, "Backspace", "backspace"},
    {Key::Tab, "Tab", "tab"},
    {Key::Delete, "Delete", "delete"},
    {Key::Insert, "Insert", "insert"},
    {Key::Home, "Home", "home"},
    {Key::End, "End", "end"},
    {Key::PageUp, "PageUp", "page up"},
    {Key::PageDown, "PageDown", "page down"},
    {Key::CapsLock, "CapsLock", "caps lock"},
    {Key::UpArrow, "UpArrow", "up"},
    {Key::DownArrow, "DownArrow", "down"},
    {Key::LeftArrow, "LeftArrow", "left"},
    {Key::RightArrow, "RightArrow", "right"},
    {Key::LeftShift, "LeftShift", "left shift"},
    {Key::RightShift, "RightShift", "right shift"},
    {Key::LeftControl, "LeftControl", "left ctrl"},
    {Key::RightControl, "RightControl", "right ctrl"},
    {Key::LeftAlt, "LeftAlt", "left alt"},
    {Key::RightAlt, "RightAlt", "right alt"},
    {Key::F1, "F1", "f1"},
    {Key::F2, "F2", "f2"},
    {Key::F3, "F3", "f3"},
    {Key::F4, "F4", "f4"},
    {Key::F5, "F5", "f5"},
    {Key::F6, "F6", "f6"},
    {Key::F7, "F7", "f7"},
    {Key::F8, "F8", "f8"},
    {Key::F9, "F9", "f9"},
    {Key::F10, "F10", "f10"},
    {Key::F11, "F11", "f11"},
    {Key::F12, "F12", "f12"},
    {Key::Keypad0, "Keypad0", "[0]"},
    {Key::Keypad1, "Keypad1", "[1]"},
    {Key::Keypad2, "Keypad2", "[2]"},
    {Key::Keypad3, "Keypad3", "[3]"},
    {Key::Keypad4, "Keypad4", "[4]"},
    {Key::Keypad5, "Keypad5", "[5]"},
    {Key::Keypad6, "Keypad6", "[6]"},
    {Key::Keypad7, "Keypad7", "[7]"},
    {Key::Keypad8, "Keypad8", "[8]"},
    {Key::Keypad9, "Keypad9", "[9]"},
    {Key::KeypadPeriod, "KeypadPeriod", "[.]"},
    {Key::KeypadDivide, "KeypadDivide", "[/]"},
    {Key::KeypadMultiply, "KeypadMultiply", "[*]"},
    {Key::KeypadMinus, "KeypadMinus", "[-]"},
    {Key::KeypadPlus, "KeypadPlus", "[+]"},
    {Key::KeypadEnter, "KeypadEnter", "[enter]"},
    {Key::KeypadEquals, "KeypadEquals", "[=]"},
    {Key::Minus, "Minus", "-"},
    {Key::Equals, "Equals", "="},
    {Key::LeftBracket, "LeftBracket", "["},
    {Key::RightBracket, "RightBracket", "]"},
    {Key::Backslash, "Backslash", "\\"},
    {Key::Semicolon, "Semicolon", ";"},
    {Key::Quote, "Quote", "'"},
    {Key::BackQuote, "BackQuote", "`"},
    {Key::Comma, "Comma", ","},
    {Key::Period, "Period", "."},
    {Key::Slash, "Slash", "/"},
}};

// Compares each row's enum value with its position. A row left out is caught as well: the array's
// unfilled tail is zero-initialised, which is Key::A. Without the Slash row, for example, position
// 97 would hold Key::A with index 0, and 0 is not 97.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (KeyIndex(kKeys[i].key) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "the key name table must follow the enum order");

// Other spellings people and older data use.
constexpr std::array<std::pair<std::string_view, Key>, 9> kAliases = {{
    {"return", Key::Enter},
    {"esc", Key::Escape},
    {"left control", Key::LeftControl},
    {"right control", Key::RightControl},
    {"up arrow", Key::UpArrow},
    {"down arrow", Key::DownArrow},
    {"left arrow", Key::LeftArrow},
    {"right arrow", Key::RightArrow},
    {"keypad enter", Key::KeypadEnter},
}};

// The map is a function-local static, built on the first call and shared by later ones, so its
// initialisation is thread-safe and does not depend on the order of other statics.
const std::map<std::string, Key, std::less<>>& NameIndex() {
    static const std::map<std::string, Key, std::less<>> index = [] {
        std::map<std::string, Key, std::less<>> m;
        for (const KeyNames& k : kKeys) {
            // emplace keeps an existing entry, so where both spellings fold to the same text, as
            // "Space" and "space" do, the second insert does nothing. PageUp gets two entries,
            // "pageup" and "page up".
            m.emplace(ToLowerAscii(k.name), k.key);
            m.emplace(ToLowerAscii(k.dataName), k.key);
        }
        // Aliases go in last, so one that repeats a table spelling cannot take it over. They are
        // stored as written, so they must be in lower case to match the folded text KeyFromName
        // looks up.
        for (const auto& [alias, key] : kAliases) {
            m.emplace(std::string(alias), key);
        }
        return m;
    }();
    return index;
}

} // namespace

std::string_view KeyName(Key key) {
    const std::size_t i = KeyIndex(key);
    // A value cast from outside the enum gives an empty view instead of a read past the table.
    return i < kKeys.size() ? kKeys[i].name : std::string_view{};
}

// Digit1 gives "1" and Keypad1 gives "[1]", so the two remain distinct when read back through
// KeyFromName.
std::string_view KeyDataName(Key key) {
    const std::size_t i = KeyIndex(key);
    return i < kKeys.size() ? kKeys[i].dataName : std::string_view{};
}

// Folds the text as the map's keys were folded, so "ESC" finds "esc" and gives Key::Escape. Both
// spellings of each key lead back to that key; unknown text gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
    const auto& index = NameIndex();
    const auto it = index.find(ToLowerAscii(name));
    if (it == index.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace platform
