// Faults from outside the game while level 1 is played: the pad pulled out or the window left
// pauses the level (the pause panel up, the clock stopped); a save that cannot reach the disk leaves
// the game going with its values and says so on screen once, in the player's language, until a save
// works again.
#include "LevelStart.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "platform/storage/SaveTrouble.hpp"
#include "platform/ui/ScreenNotice.hpp"
#include "story/Language.hpp"
#include "story/PanelTexts.hpp"
#include "support/SaveFaults.hpp"
#include "ui/SaveTroubleNotice.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

constexpr const char* kPause = "/AllCanvas/PauseCanvas/PausePanel";
constexpr int kPad = 7;

// The path starts at the scene's root, and x is the world position, so two readings taken at
// different times tell how far the hero ran.
float HeroX(const Harness& game) {
    return game.Object("/Ellor").transform.Position().x;
}

// The hero running right on the pad's stick in level 1.
void RunRightOnThePad(Harness& game) {
    // The pad is plugged in before the level starts. The axis event must carry the same id, and so
    // must the removal in the test below.
    game.input.Add(PadAddedEvent{kPad});
    StartPastTheIntro(game, 1);
    game.Frames(5);
    // One event is enough: the stick stays at full tilt until another event changes it, so the
    // hero keeps running through the callers' later RunFor calls.
    game.input.Add(PadAxisEvent{kPad, GamepadAxis::LeftX, 1.0f});
    game.RunFor(0.5f);
}

// Searches what the last frame drew, so a change shows here only after another Frame. The text
// must match as a whole: a notice drawn in two pieces would not be found.
bool NoticeDrawn(Harness& game, std::string_view text) {
    for (const DrawItem& item : RenderModule::Of(game.Context())->LastFrame().Items()) {
        if (item.kind == DrawItem::Kind::Text && item.text.text == text) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(OutsideFaults, APadPulledOutOrTheWindowLeftPausesTheLevelUntilThePlayerResumes) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> fault;
    };
    const Case cases[] = {
        {"pad pulled out", [](Harness& game) { game.input.Add(PadRemovedEvent{kPad}); }},
        {"window left", [](Harness& game) { game.input.LoseWindowFocus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game;
        RunRightOnThePad(game);
        // First proves that the hero moves by himself; otherwise his standing still after the
        // fault would prove nothing.
        const float before = HeroX(game);
        game.RunFor(0.5f);
        ASSERT_GT(HeroX(game), before + 0.5f) << "the pad runs the hero";
        ASSERT_FALSE(game.Object(kPause).ActiveInHierarchy());

        // The fault only reaches the input here; the Frame after it lets the game answer, so the
        // pause must come within one frame.
        c.fault(game);
        game.Frame();
        EXPECT_TRUE(game.Object(kPause).ActiveInHierarchy());
        EXPECT_EQ(game.Context().clock.TimeScale(), 0);
        const float paused = HeroX(game);
        game.RunFor(1.0f);
        EXPECT_FLOAT_EQ(HeroX(game), paused) << "the level waits";
        EXPECT_TRUE(game.Object(kPause).ActiveInHierarchy()) << "until the player resumes";

        // Focus comes back in both cases, though the pad case never lost it. The pad stays out, so
        // the resume has to work from the keyboard.
        game.input.GainWindowFocus();
        game.input.Tap(Key::Escape);
        game.Frame();
        EXPECT_FALSE(game.Object(kPause).ActiveInHierarchy());
        EXPECT_EQ(game.Context().clock.TimeScale(), 1);
    }
}

TEST(OutsideFaults, ASaveThatCannotBeWrittenIsToldOnScreenOnceAndTheGameGoesOn) {
    struct Case {
        const char* name;
        int language;
        const char* notice;
    };
    const Case cases[] = {
        {"English", ellor::kEnglish, "Could not save. The game goes on and saves again later."},
        {"Russian", ellor::kRussian, "Не удалось сохранить. Игра продолжается и сохранит позже."},
    };
    // A folder that takes no new file: it holds back root too, unlike a read-only one.
    const SaveFault fault = SaveFaults()[1];
    // The fault is picked by its index, so its name is checked: if the list is reordered, the test
    // stops here and does not go on with another fault.
    ASSERT_EQ(fault.name, "NoNewFileInTheFolder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the harness and the store, so the folder is destroyed after both. A new
        // one for each language keeps the first case's save out of the second.
        TempDir dir;
        Harness game;
        // The file store, its trouble report and the notice are all in place before the level
        // starts.
        auto store = std::make_shared<FilePrefStore>(dir.Path(), game.Context().log);
        store->ReportTroubleTo(&game.Context().Static<SaveTrouble>());
        game.Context().SetPrefs(store);
        ellor::ShowSaveTroubleOnScreen(game.Context());
        RunRightOnThePad(game);

        fault.make(store->FilePath());
        ellor::Language::ChangeLanguage(c.language); // stores the choice and saves
        game.Frame();
        EXPECT_TRUE(NoticeDrawn(game, c.notice));
        EXPECT_EQ(ellor::Language::lang(), c.language) << "the choice holds in memory";
        // Asked of the same store, this answers from memory, as the file could not be written.
        EXPECT_EQ(store->GetString(ellor::Language::KeyLanguage, ""), std::to_string(c.language));
        const float x = HeroX(game);
        game.RunFor(ScreenNotice::kSeconds + 0.5f);
        EXPECT_GT(HeroX(game), x + 1.0f) << "the game goes on";
        EXPECT_FALSE(NoticeDrawn(game, c.notice));

        // Choosing the same language again still saves, so this is a second failure in the same
        // spell.
        ellor::Language::ChangeLanguage(c.language);
        game.Frame();
        EXPECT_FALSE(NoticeDrawn(game, c.notice)) << "said once while the saves keep failing";

        fault.undo(store->FilePath());
        ellor::Language::ChangeLanguage(c.language);
        // A second store on the same folder has to read the file, so it cannot answer from the
        // first one's memory.
        EXPECT_EQ(FilePrefStore(dir.Path(), game.Context().log).GetString(ellor::Language::KeyLanguage, ""),
                  std::to_string(c.language))
            << "the next save writes what was kept";
        // The save that worked in between ended the first spell, so this failure counts as new.
        fault.make(store->FilePath());
        ellor::Language::ChangeLanguage(c.language);
        game.Frame();
        EXPECT_TRUE(NoticeDrawn(game, c.notice)) << "a new spell of trouble is told again";
        fault.undo(store->FilePath());
    }
}
