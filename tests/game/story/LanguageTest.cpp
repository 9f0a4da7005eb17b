// Which language a run starts in: the stored choice, else the device's (Russian on a Russian
// device, English on any other), stored at once; a stored value the game never writes is replaced
// by the device language with one engine line. And the table itself: every row of the fixed texts
// filled in both languages, nothing anywhere else.
#include "story/Language.hpp"

#include "StoryKit.hpp"
#include "platform/storage/MemoryPrefStore.hpp"
#include "story/MenuTexts.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using ellor::Language;
using ellor::LanguageTable;

namespace {

struct ChoiceCase {
    std::string name;
    std::string device;
    // No value means the key was never written, which differs from a stored empty text: the first
    // is a silent first start, the second is replaced with an engine line.
    std::optional<std::string> stored;
    int language;
    std::string replaced; // what the engine line names; empty when no line is expected
};

// Keeps only the lines that name the quoted preference key, so other engine messages do not
// disturb the counts.
std::vector<std::string> LanguageLines(const Harness& game) {
    std::vector<std::string> lines;
    for (const std::string& line : game.EngineLog()) {
        if (line.find("\"Language\"") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

} // namespace

// Loading a scene with a Language component is what makes the decision; the test then compares the
// static language, the stored text and the two sample rows, which must all agree on one number.
TEST_P(LanguageChoice, IsStoredFlushedAndCopied) {
    const ChoiceCase& c = GetParam();
    auto game = RunOnDevice(c.device, c.stored);
    game->LoadSceneJson(SceneWith({LanguageObject()}));

    EXPECT_EQ(Language::lang(), c.language);
    // Checked even where nothing was stored, since the device's language must be written back as
    // "0" or "1".
    EXPECT_EQ(game->prefs->GetString("Language", "(none)"), std::to_string(c.language));
    EXPECT_FALSE(game->prefs->HasUnflushedChanges()) << "the choice survives a crash";
    EXPECT_EQ(Language::Text(1), c.language == 1 ? "Играть" : "Start");
    EXPECT_EQ(Language::Text(26), c.language == 1 ? "Загрузка..." : "Loading...");

    const auto lines = LanguageLines(*game);
    if (c.replaced.empty()) {
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    } else {
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(game->EngineLog());
        // The expected text carries its own quotation marks, so a stored 2 must appear in the line
        // as "2" in quotes, and an empty text as a bare pair of quotes.
        EXPECT_NE(lines[0].find(c.replaced), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.language == 1 ? "Russian" : "English"), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(game->GameLog().empty()) << "mends are the engine's lines, not the game's";

    // A second Language component (the next scene) decides the same, silently.
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    // By now the store holds a valid "0" or "1", so even a case that was mended above has nothing
    // left to report. The check counts on EngineLog no longer holding the line from the first
    // load.
    EXPECT_EQ(Language::lang(), c.language);
    EXPECT_TRUE(LanguageLines(*game).empty());
}

// Only the exact texts "0" and "1" count as a choice. "01" is replaced although it reads as the
// number 1, and "ru" stored on a German device gives English, because the device decides and not
// the stored word. Rows with a last field that is not empty expect one engine line.
INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageChoice,
    ::testing::Values(ChoiceCase{"Russian device, first start", "ru", {}, 1, ""},
                      ChoiceCase{"English device, first start", "en", {}, 0, ""},
                      ChoiceCase{"German device, first start", "de", {}, 0, ""},
                      ChoiceCase{"Russian device with a region", "ru-RU", {}, 1, ""},
                      ChoiceCase{"unknown device language", "", {}, 0, ""},
                      ChoiceCase{"Russian stored on a German device", "de", "1", 1, ""},
                      ChoiceCase{"English chosen on a Russian device", "ru", "0", 0, ""},
                      ChoiceCase{"stored 2 on a Russian device", "ru", "2", 1, "\"2\""},
                      ChoiceCase{"stored a word on a German device", "de", "ru", 0, "\"ru\""},
                      ChoiceCase{"stored 01 on a Russian device", "ru", "01", 1, "\"01\""},
                      ChoiceCase{"stored empty text on a Russian device", "ru", "", 1, "\"\""}),
    NameOfCase{});

// The language would be 1 with or without the replacement, as the device is Russian too. What
// shows the replacement is the key now being readable as the text "1" and the line saying that the
// old value was not a text.
TEST(Language, AStoredNumberInsteadOfTextIsReplacedByTheDeviceLanguage) {
    auto game = RunOnDevice("ru");
    game->prefs->SetInt("Language", 1);
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    EXPECT_EQ(Language::lang(), 1);
    EXPECT_EQ(game->prefs->GetString("Language", "(none)"), "1");
    const auto lines = LanguageLines(*game);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not a text"), std::string::npos) << lines[0];
}

TEST(Language, ChangingStoresAndCopiesTheOtherColumnButRefusesOtherNumbers) {
    auto game = RunOnDevice("de");
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    // Read after the load, because the load itself stores and flushes the device's language; only
    // the changes below are to be counted.
    const int flushes = game->prefs->FlushCount();

    Language::ChangeLanguage(1);
    EXPECT_EQ(Language::lang(), 1);
    EXPECT_EQ(Language::Text(35), "Главное Меню");
    EXPECT_EQ(game->prefs->GetString("Language", ""), "1");
    EXPECT_EQ(game->prefs->FlushCount(), flushes + 1);

    // Numbers on both sides of the valid pair 0 and 1. The flush count staying at one more than
    // the baseline shows that a refused number does not even rewrite the old choice.
    for (int other : {-1, 2, 9, 100}) {
        Language::ChangeLanguage(other);
    }
    EXPECT_EQ(Language::lang(), 1);
    EXPECT_EQ(Language::Text(35), "Главное Меню");
    EXPECT_EQ(game->prefs->GetString("Language", ""), "1");
    EXPECT_EQ(game->prefs->FlushCount(), flushes + 1);
}

// The reset of all progress deletes the key: the next start follows the device again.
TEST(Language, AfterTheKeyIsDeletedTheDeviceDecidesAgain) {
    // The stored choice and the device disagree on purpose: English holds while the key exists,
    // and the switch to Russian after the deletion can only come from the device.
    auto game = RunOnDevice("ru", "0");
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    ASSERT_EQ(Language::lang(), 0);
    game->prefs->DeleteAll();
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    EXPECT_EQ(Language::lang(), 1);
    EXPECT_EQ(game->prefs->GetString("Language", ""), "1");
}

TEST(LanguageTable, FilledRowsHoldBothLanguagesAndEverythingElseIsEmpty) {
    auto game = RunOnDevice("en");
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    const LanguageTable& table = Language::Table();
    // Rows 1 to 27 and 32 to 42 hold texts, which makes 27 + 11 = 38. Row 0, rows 28 to 31 and
    // everything from 43 on must stay empty. A new text needs both this range and the total below
    // changed.
    auto filled = [](int row) { return (row >= 1 && row <= 27) || (row >= 32 && row <= 42); };
    int filledRows = 0;
    for (int row = 0; row < LanguageTable::kRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto& columns = table.menu_text_previes[static_cast<std::size_t>(row)];
        // An equality, so it fails both for a missing text in a filled row and for a stray text in
        // an empty one.
        EXPECT_EQ(columns[0].empty(), !filled(row));
        EXPECT_EQ(columns[1].empty(), !filled(row));
        for (int column = 2; column < LanguageTable::kColumns; ++column) {
            EXPECT_TRUE(columns[static_cast<std::size_t>(column)].empty()) << "column " << column;
        }
        // The letter takes two bytes in UTF-8, so it is searched as a string and not as a single
        // character. Empty rows pass by themselves.
        EXPECT_EQ(columns[1].find("й"), std::string::npos) << "written with и in place of й";
        filledRows += filled(row) ? 1 : 0;
    }
    EXPECT_EQ(filledRows, 38);
    EXPECT_TRUE(table.menu_text[99].empty()) << "row 99 is never copied";
}

// The blanks and line breaks are part of the texts, so trimming the table would fail here. The
// last two rows pin the spelling with и.
TEST(LanguageTable, RowsWithLeadingBlanksAndLineBreaksAreKept) {
    auto game = RunOnDevice("en");
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    const LanguageTable& table = Language::Table();
    EXPECT_EQ(table.menu_text_previes[11][0], " Are you sure?");
    EXPECT_EQ(table.menu_text_previes[11][1], " Вы уверены?");
    EXPECT_EQ(table.menu_text_previes[21][0], "\nSoon");
    EXPECT_EQ(table.menu_text_previes[21][1], "\nСкоро");
    EXPECT_EQ(table.menu_text_previes[12][1], "Англиискии");
    EXPECT_EQ(table.menu_text_previes[38][1], "Башня Слоновои Кости");
}

// Row 41: three paragraphs between blank lines, each indented with five blanks, in both languages.
TEST(LanguageTable, TheIntroStoryHasThreeIndentedParagraphsInBothLanguages) {
    auto game = RunOnDevice("en");
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    const auto& row = Language::Table().menu_text_previes[41];
    EXPECT_TRUE(
        row[0].starts_with("     This night was full of stars as the moon illuminated the tree branches. "))
        << row[0].substr(0, 90);
    for (int column : {0, 1}) {
        SCOPED_TRACE(column == 0 ? "English" : "Russian");
        const std::string& story = row[static_cast<std::size_t>(column)];
        std::vector<std::string> paragraphs;
        std::size_t start = 0;
        // Each pair of line breaks ends a paragraph and the search resumes just after it. The text
        // behind the last pair is added after the loop, so two pairs give the expected three
        // paragraphs.
        for (std::size_t gap; (gap = story.find("\n\n", start)) != std::string::npos; start = gap + 2) {
            paragraphs.push_back(story.substr(start, gap - start));
        }
        paragraphs.push_back(story.substr(start));
        ASSERT_EQ(paragraphs.size(), 3u);
        for (const std::string& paragraph : paragraphs) {
            // The sixth character is looked at only once five blanks are known to be there, so the
            // index is valid even for a very short paragraph.
            EXPECT_TRUE(paragraph.starts_with("     ") && paragraph[5] != ' ') << paragraph.substr(0, 20);
            // Three line breaks in a row would leave one at the head of the next paragraph, which
            // fails both here and at the indent.
            EXPECT_EQ(paragraph.find('\n'), std::string::npos) << "one line break pair between paragraphs";
            // The size is in bytes, and a Cyrillic letter takes two, so the Russian text meets
            // this bound with about half as many letters.
            EXPECT_GT(paragraph.size(), 100u);
        }
    }
    EXPECT_NE(row[1].find("Танквилас"), std::string::npos);
    EXPECT_NE(row[1].find("Цветок Жизни"), std::string::npos);
}
