#pragma once
// Note patterns as text: "C4 8, E4 8, G4 4, r 4". Each item is a pitch and a length in steps, with
// an optional velocity ("C4 8 0.6"). A pitch is a name with octave (C4 = MIDI 60, F#3, Bb2), a MIDI
// number, a chord joined by '+' ("C4+E4+G4 16"), or a rest ("r" or "-"). "|" marks bars and is
// ignored; "( ... ) x4" repeats a group.
#include "platform/sound/MusicDef.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A note name with octave ("C4", "f#3", "Bb-1") or a MIDI number ("60"); empty if neither.
std::optional<int> ParseNoteName(std::string_view text);

struct NotePattern {
    std::vector<NoteEvent> notes;
    int steps = 0; // rests included
};

// Empty and an error message (naming the item) when the text is not a pattern.
std::optional<NotePattern> ParseNotePattern(std::string_view text, std::string& error);

} // namespace platform
