// The text components put the current language's rows into their labels before their first frame
// tick: the main menu's singles and lists, a level canvas and a loading screen named by its Biom.
#include "StoryKit.hpp"
#include "platform/core/Resources.hpp"
#include "progress/Biom.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// The component's field names double as label names, so one list builds both the labels and the
// references to them. A name added here must be a field of AllCanvasText as well.
json LevelCanvasText() {
    const std::vector<std::string> labels = {"_end",    "_restart",  "_resurrection", "_mainMenu", "_pause",
                                             "_resume", "_restart1", "_mainMenu1",    "_back"};
    json fields = {{"type", "AllCanvasText"}};
    for (const std::string& label : labels) {
        // Fields refer to labels by full scene path, "_end" becoming "/AllCanvas/_end", so the
        // prefix has to match the canvas name passed below.
        fields[label] = "/AllCanvas/" + label;
    }
    return CanvasWithLabels("AllCanvas", labels, json::array({fields}));
}

// `biom` is the name of a data object, not the text to show; the screen gets its location name
// through that object. The field names differ from the label names here, so the paths are written
// out.
json LoadingScreen(const std::string& biom) {
    return CanvasWithLabels("LoadingScreen", {"Name", "Loading", "Press"},
                            json::array({{{"type", "LoadingScreenText"},
                                          {"_biom", biom},
                                          {"_locations", "/LoadingScreen/Name"},
                                          {"_loadings", "/LoadingScreen/Loading"},
                                          {"_pressAnyKey", "/LoadingScreen/Press"}}}));
}

// One expected label: `label` is the full scene path, followed by its text in both languages.
struct Shown {
    std::string label;
    std::string english;
    std::string russian;
};

// `device` sets the language the game starts in and `russian` picks the expected column, so the
// two must agree: "ru" goes with true.
struct LanguageCase {
    std::string name;
    std::string device;
    bool russian;
};

class TextComponents : public ::testing::TestWithParam<LanguageCase> {
protected:
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the path is
    // streamed because the rows share one source line.
    void Expect(Harness& game, const std::vector<Shown>& rows) {
        for (const Shown& row : rows) {
            EXPECT_EQ(LabelText(game, row.label), GetParam().russian ? row.russian : row.english)
                << row.label;
        }
    }
};

} // namespace

TEST_P(TextComponents, TheMainMenuFillsItsLabelsAndEveryLabelOfItsLists) {
    auto game = RunOnDevice(GetParam().device);
    game->LoadSceneJson(SceneWith({LanguageObject(), MainMenuCanvas()}));
    EXPECT_EQ(LabelText(*game, "/Menu/_start"), "") << "not before the first frame tick";
    game->Frame();
    // Texts are compared exactly, so the leading space of "_areYouSure" and the line break of
    // "_soon1" are part of the expectation. "_allBack0" and "_allBack1" are two entries of one
    // list, which shows that filling goes past the first.
    Expect(*game, {{"/Menu/_start", "Start", "Играть"},
                   {"/Menu/_options1", "Options", "Опции"},
                   {"/Menu/_areYouSure", " Are you sure?", " Вы уверены?"},
                   {"/Menu/_english", "English", "Англиискии"},
                   {"/Menu/_soon1", "\nSoon", "\nСкоро"},
                   {"/Menu/_tankvilas", "Tankvilas", "Танквилас"},
                   {"/Menu/_crystalCave0", "Crystal Cave", "Кристальныи грот"},
                   {"/Menu/_crystalCave1", "Crystal Cave", "Кристальныи грот"},
                   {"/Menu/_litirite1", "Litirite Waterfalls", "Водопады Литирита"},
                   {"/Menu/_pressAnyKey1", "Tap screen", "Нажмите на экран"},
                   {"/Menu/_allBack0", "Back", "Назад"},
                   {"/Menu/_allBack1", "Back", "Назад"}});
    // The rows above are only a sample; this loop catches a single left blank, though not one
    // holding the wrong text.
    for (const std::string& single : kMainMenuSingles) {
        EXPECT_FALSE(LabelText(*game, "/Menu/" + single).empty()) << single;
    }
    // An unset field would leave a line in this log, so an empty log also shows that the canvas
    // wires up what the component needs.
    EXPECT_TRUE(game->EngineLog().empty()) << ::testing::PrintToString(game->EngineLog());
}

// "_restart" and "_restart1" are separate fields expecting the same text, so filling one does not
// satisfy the other.
TEST_P(TextComponents, ALevelCanvasFillsItsLabels) {
    auto game = RunOnDevice(GetParam().device);
    game->LoadSceneJson(SceneWith({LanguageObject(), LevelCanvasText()}));
    game->Frame();
    Expect(*game, {{"/AllCanvas/_end", "End of Adventure", "Конец Приключения"},
                   {"/AllCanvas/_restart", "Restart", "Заново"},
                   {"/AllCanvas/_restart1", "Restart", "Заново"},
                   {"/AllCanvas/_resurrection", "Resurrection", "Воскрешение"},
                   {"/AllCanvas/_mainMenu1", "Main Menu", "Главное Меню"},
                   {"/AllCanvas/_pause", "Pause", "Пауза"},
                   {"/AllCanvas/_resume", "Resume", "Продолжить"},
                   {"/AllCanvas/_back", "Back", "Назад"}});
}

TEST_P(TextComponents, ALoadingScreenShowsItsLocationsName) {
    auto game = RunOnDevice(GetParam().device);
    game->LoadSceneJson(SceneWith({LanguageObject(), LoadingScreen("CrystalCave")}));
    game->Frame();
    Expect(*game, {{"/LoadingScreen/Name", "Crystal Cave", "Кристальныи грот"},
                   {"/LoadingScreen/Loading", "Loading...", "Загрузка..."},
                   {"/LoadingScreen/Press", "Tap screen", "Нажмите на экран"}});
    // Loading a second screen in the same game shows that the name follows the new Biom and does
    // not stick to the previous one.
    game->LoadSceneJson(SceneWith({LanguageObject(), LoadingScreen("IvoryTower")}));
    game->Frame();
    Expect(*game, {{"/LoadingScreen/Name", "Ivory Tower", "Башня Слоновои Кости"}});
}

// Runs the three TEST_P bodies once per language, six runs in total.
INSTANTIATE_TEST_SUITE_P(Languages, TextComponents,
                         ::testing::Values(LanguageCase{"English", "en", false},
                                           LanguageCase{"Russian", "ru", true}),
                         NameOfCase{});

// A plain TEST has no parameter, so the language is fixed to English and the texts are compared
// directly instead of through Expect.
TEST(TextComponents, ALabelNotSetIsReportedAndTheOthersAreStillFilled) {
    auto game = RunOnDevice("en");
    game->LoadSceneJson(SceneWith({LanguageObject(), MainMenuCanvas({"_options1"})}));
    game->Frame();
    // The label object still exists and only the reference to it is missing, so it keeps its
    // initial empty text.
    EXPECT_EQ(LabelText(*game, "/Menu/_options1"), "");
    EXPECT_EQ(LabelText(*game, "/Menu/_start"), "Start");
    EXPECT_EQ(LabelText(*game, "/Menu/_tankvilas"), "Tankvilas");
    EXPECT_EQ(LabelText(*game, "/Menu/_allBack1"), "Back");
    // The report names component and field together, which is enough to find the gap in a scene.
    EXPECT_TRUE(game->EngineLogMentions("MainMenuText._options1"))
        << ::testing::PrintToString(game->EngineLog());
}

// A Biom naming a row the table does not have shows no name instead of reading past the table.
TEST(TextComponents, ALoadingScreenWhoseBiomNamesNoRowShowsNoNameAndSaysSo) {
    auto game = RunOnDevice("en");
    auto far = std::make_shared<ellor::Biom>();
    far->LocalizationId = 250;
    // Registered under the name the scene uses, and before that scene is loaded.
    game->Context().Assets().AddDataObject("FarAway", far);
    game->LoadSceneJson(SceneWith({LanguageObject(), LoadingScreen("FarAway")}));
    game->Frame();
    // The second frame gives a report repeated per frame the chance to show up in the count below.
    game->Frame();
    EXPECT_EQ(LabelText(*game, "/LoadingScreen/Name"), "");
    EXPECT_EQ(LabelText(*game, "/LoadingScreen/Loading"), "Loading...");
    int lines = 0;
    for (const std::string& line : game->EngineLog()) {
        // Counts only lines holding both the asset's name and its row number, so unrelated log
        // lines do not disturb the expected count of one.
        lines += line.find("FarAway") != std::string::npos && line.find("250") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1) << ::testing::PrintToString(game->EngineLog());
}
