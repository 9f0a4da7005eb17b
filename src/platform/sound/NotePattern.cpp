/*
 * Parses the text form of note patterns in two stages. PatternParser reads the text by recursive
 * descent into a flat list of items, with groups already repeated, and ParseNotePattern then walks
 * that list, adding up lengths to give each note its onset. Items hold no position, which is what
 * lets a group be copied as it stands. Both stages have a limit, one on items and one on steps.
 * ParseNoteName stands apart and turns a single pitch into a MIDI number.
 */
#include "platform/sound/NotePattern.hpp"

#include "platform/base/Format.hpp"

#include <cctype>
#include <charconv>

namespace platform {

namespace {

// Guards against patterns that would expand without bound, such as nested repeats.
constexpr std::size_t kMaxItems = 100000;
// Needed besides the item limit: 100000 items of 4096 steps would come to over 409 million steps.
constexpr int kMaxSteps = 1 << 20;

struct Item {
    std::vector<int> pitches; // empty for a rest
    int length = 1;
    float velocity = 1.0f;
};

bool ParseFloat(std::string_view text, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be used up, so "0.5x" is refused rather than read as 0.5.
    return ec == std::errc() && end == text.data() + text.size();
}

// Serves one text: pos moves forward through it and is shared by all the methods. A parsing method
// that returns false has already set message through Fail or a nested call, so callers just pass
// the false on.
class PatternParser {
public:
    explicit PatternParser(std::string_view t) : text(t) {}

    std::optional<std::vector<Item>> Parse(std::string& error) {
        std::vector<Item> items;
        if (!Items(items, false)) {
            // Written on failure only. An empty text is no failure and gives an empty list.
            error = message;
            return std::nullopt;
        }
        return items;
    }

private:
    void SkipSpace() {
        // The cast matters: std::isspace is undefined for negative values, which a plain char can
        // hold for non-ASCII bytes.
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
            ++pos;
        }
    }

    bool Fail(std::string why) {
        message = std::move(why);
        return false;
    }

    // Items up to the end, or up to the ')' that closes a group.
    bool Items(std::vector<Item>& out, bool inGroup) {
        while (true) {
            SkipSpace();
            if (pos >= text.size()) {
                return inGroup ? Fail("a group opened with '(' is never closed") : true;
            }
            const char c = text[pos];
            // Commas and bars are skipped alike, so doubled or trailing ones do no harm. Each pass
            // moves pos forward or returns, which ends the loop.
            if (c == ',' || c == '|') {
                ++pos;
            } else if (c == ')') {
                if (!inGroup) {
                    return Fail(
                        Format("')' at character {0} closes no group", static_cast<unsigned>(pos + 1)));
                }
                ++pos;
                return true;
            } else if (c == '(') {
                ++pos;
                if (!Group(out)) {
                    return false;
                }
            } else if (!Note(out)) {
                return false;
            }
            // Group limits only its own output. Two groups of 60000 items each pass there, and
            // their sum is caught here.
            if (out.size() > kMaxItems) {
                return Fail(Format("more than {0} notes", static_cast<unsigned>(kMaxItems)));
            }
        }
    }

    // Entered with pos just past the '('. The items are gathered apart from out so that only they
    // are repeated: "(C4 4, E4 4) x3" appends 6 items, and without a count they are appended once.
    bool Group(std::vector<Item>& out) {
        std::vector<Item> inner;
        if (!Items(inner, true)) {
            return false;
        }
        SkipSpace();
        int times = 1;
        // No pitch or rest starts with 'x' or '*', so either one after a group can only mean a
        // repeat.
        if (pos < text.size() && (text[pos] == 'x' || text[pos] == '*')) {
            ++pos;
            const std::string_view count = Word();
            if (!ParseInt(count, times) || times < 1) {
                return Fail("expected a repeat count after ')' x, found \"" + std::string(count) + "\"");
            }
        }
        // Checked before copying, so a huge count fails before it takes up memory.
        if (inner.size() * static_cast<std::size_t>(times) > kMaxItems) {
            return Fail(Format("more than {0} notes", static_cast<unsigned>(kMaxItems)));
        }
        for (int i = 0; i < times; ++i) {
            out.insert(out.end(), inner.begin(), inner.end());
        }
        return true;
    }

    // Returns a view into text and leaves the character that stopped it unread. An empty result
    // means a separator, a parenthesis or the end, which is how Note knows its item is over.
    std::string_view Word() {
        SkipSpace();
        const std::size_t start = pos;
        while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos])) &&
               text[pos] != ',' && text[pos] != '|' && text[pos] != '(' && text[pos] != ')') {
            ++pos;
        }
        return text.substr(start, pos - start);
    }

    // The words of one item, up to the next separator.
    bool Note(std::vector<Item>& out) {
        const std::size_t start = pos;
        std::vector<std::string_view> words;
        for (std::string_view w = Word(); !w.empty(); w = Word()) {
            words.push_back(w);
        }
        const std::string itemText(text.substr(start, pos - start));
        // Numbers items as written, rests included; an item inside a repeated group counts once.
        // Word has also skipped the spaces after the item, hence the Trim.
        const std::string where =
            Format("note {0} \"{1}\"", static_cast<unsigned>(++noteCount), Trim(itemText));
        // Items need a separator between them: "C4 8 E4 8" is four words and fails here.
        if (words.size() < 2 || words.size() > 3) {
            return Fail(where + ": expected a pitch and a length in steps");
        }
        Item item;
        if (words[0] != "r" && words[0] != "-") {
            std::string_view rest = words[0];
            std::size_t plus = 0;
            // Splits a chord at each '+'. "C4+E4" gives "C4", then "E4" when no '+' is left. "C4+"
            // ends with an empty name, which ParseNoteName refuses.
            do {
                plus = rest.find('+');
                const std::string_view name = rest.substr(0, plus);
                const std::optional<int> midi = ParseNoteName(name);
                if (!midi) {
                    return Fail(where + ": unknown pitch \"" + std::string(name) + "\"");
                }
                item.pitches.push_back(*midi);
                rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
            } while (plus != std::string_view::npos);
        }
        if (!ParseInt(words[1], item.length) || item.length < 1 || item.length > 4096) {
            return Fail(where + ": the length must be a whole number of steps from 1 to 4096");
        }
        if (words.size() == 3 &&
            (!ParseFloat(words[2], item.velocity) || item.velocity < 0 || item.velocity > 1)) {
            return Fail(where + ": the velocity must be a number from 0 to 1");
        }
        out.push_back(std::move(item));
        return true;
    }

    static std::string Trim(const std::string& s) {
        const auto first = s.find_first_not_of(" \t\r\n");
        const auto last = s.find_last_not_of(" \t\r\n");
        return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    }

    std::string_view text;
    std::size_t pos = 0;
    unsigned noteCount = 0;
    std::string message;
};

} // namespace

std::optional<int> ParseNoteName(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    if (std::isdigit(static_cast<unsigned char>(text[0]))) {
        if (ParseInt(text, value) && value >= 0 && value <= 127) {
            return value;
        }
        return std::nullopt;
    }
    // Semitones above the C of the same octave, indexed by letter from A, since octave numbers
    // change at C.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    // Accidentals add up, and only a 'b' after the first letter is a flat: "bb2" is B flat, 11 - 1
    // = 10, giving MIDI 46.
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) {
        semitone += text[i] == '#' ? 1 : -1;
    }
    int octave = 0;
    if (!ParseInt(text.substr(i), octave) || octave < -1 || octave > 9) {
        return std::nullopt;
    }
    // C4 is (4 + 1) * 12 + 0 = 60. The range is checked on the result because octave and
    // accidentals can leave it together: G9 is 127, but G#9 is 128 and is refused.
    const int midi = (octave + 1) * 12 + semitone;
    if (midi < 0 || midi > 127) {
        return std::nullopt;
    }
    return midi;
}

std::optional<NotePattern> ParseNotePattern(std::string_view text, std::string& error) {
    PatternParser parser(text);
    const std::optional<std::vector<Item>> items = parser.Parse(error);
    if (!items) {
        return std::nullopt;
    }
    NotePattern pattern;
    for (const Item& item : *items) {
        if (!item.pitches.empty()) {
            // The values follow the field order of NoteEvent: step, length, pitches, velocity. In
            // "C4 8, r 4, E4 4" the notes start at 0 and 12, and the pattern covers 16 steps.
            pattern.notes.push_back({pattern.steps, item.length, item.pitches, item.velocity});
        }
        pattern.steps += item.length;
        if (pattern.steps > kMaxSteps) {
            error = Format("the pattern is longer than {0} steps", kMaxSteps);
            return std::nullopt;
        }
    }
    return pattern;
}

} // namespace platform
