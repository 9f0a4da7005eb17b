/*
 * Checks the parsing of note names into MIDI numbers and of pattern text into notes on a step
 * grid. Items are laid end to end: each one's length moves the position where the next begins. A
 * parse that fails returns no pattern and explains itself in the error string.
 */
#include "platform/sound/NotePattern.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(NoteName, ReadsNamesOctavesAndNumbers) {
    struct Case {
        const char* text;
        std::optional<int> midi;
    };
    // Octave n starts at 12 * (n + 1), so C4 is 60. B#3 is 59 + 1 and lands on the same number.
    // G#9 would be 128, one past the top of the range.
    const Case cases[] = {
        {"C4", 60},
        {"A4", 69},
        {"c4", 60},
        {"C#4", 61},
        {"Db4", 61},
        {"Bb2", 46},
        {"B#3", 60},
        {"C-1", 0},
        {"G9", 127},
        {"60", 60},
        {"0", 0},
        {"127", 127},
        // not notes
        {"", std::nullopt},
        {"H4", std::nullopt},
        {"C", std::nullopt},
        {"C10", std::nullopt},
        {"G#9", std::nullopt},
        {"128", std::nullopt},
        {"C4x", std::nullopt},
        {"r", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNoteName(c.text), c.midi) << c.text;
    }
}

TEST(NotePattern, PlacesNotesOnTheStepGrid) {
    std::string error;
    const auto p = ParseNotePattern("C4 8, E4 8, G4 4, r 4", error);
    ASSERT_TRUE(p) << error;
    // 8 + 8 + 4 + 4 = 24. The final rest adds steps but no note, hence three notes.
    EXPECT_EQ(p->steps, 24);
    ASSERT_EQ(p->notes.size(), 3u);
    EXPECT_EQ(p->notes[0].step, 0);
    EXPECT_EQ(p->notes[1].step, 8);
    EXPECT_EQ(p->notes[2].step, 16);
    EXPECT_EQ(p->notes[2].length, 4);
    EXPECT_EQ(p->notes[1].pitches, std::vector<int>{64});
}

TEST(NotePattern, ChordsVelocitiesBarsAndRests) {
    std::string error;
    const auto p = ParseNotePattern("r 2 | C4+E4+G4 4 0.5 | - 2, A3 1", error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->steps, 9);
    ASSERT_EQ(p->notes.size(), 2u);
    EXPECT_EQ(p->notes[0].step, 2);
    EXPECT_EQ(p->notes[0].pitches, (std::vector<int>{60, 64, 67}));
    EXPECT_FLOAT_EQ(p->notes[0].velocity, 0.5f);
    // 2 + 4 + 2 steps come before A3; the bar lines take no time.
    EXPECT_EQ(p->notes[1].step, 8);
    EXPECT_FLOAT_EQ(p->notes[1].velocity, 1.0f);
}

TEST(NotePattern, GroupsRepeatIncludingNestedOnes) {
    std::string error;
    const auto p = ParseNotePattern("((C4 1, r 1) x2, D4 2) x3, E4 4", error);
    ASSERT_TRUE(p) << error;
    // The inner group is 2 steps, played twice, plus 2 for D4: 6 a round. A round holds three
    // notes, so index 3 opens the second round and index 9 is the last E4.
    EXPECT_EQ(p->steps, 3 * 6 + 4);
    ASSERT_EQ(p->notes.size(), 10u);
    EXPECT_EQ(p->notes[3].step, 6); // second round starts at step 6
    EXPECT_EQ(p->notes[3].pitches, std::vector<int>{60});
    EXPECT_EQ(p->notes[9].step, 18);
    EXPECT_EQ(p->notes[9].pitches, std::vector<int>{64});
}

TEST(NotePattern, MistakesAreRefusedWithTheItemNamed) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Nested counts multiply: four levels of x100 ask for 100 million notes, so the limit must
    // cover the expanded total.
    const Case cases[] = {
        {"C4 8, E4", "note 2 \"E4\""},
        {"C4 0", "length"},
        {"C4 8, X4 2", "X4"},
        {"C4 2 1.5", "velocity"},
        {"C4 2 3 4", "note 1"},
        {"(C4 1, D4 1", "never closed"},
        {"C4 1)", "closes no group"},
        {"(C4 1) x0", "repeat count"},
        {"(C4 1) xx", "repeat count"},
        {"C4+ 2", "pitch"},
        {"((((C4 1) x100) x100) x100) x100", "more than"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseNotePattern(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " → " << error;
    }
}

TEST(NotePattern, EmptyTextIsAnEmptyPattern) {
    std::string error;
    const auto p = ParseNotePattern("  ", error);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->steps, 0);
    EXPECT_TRUE(p->notes.empty());
}

} // namespace
