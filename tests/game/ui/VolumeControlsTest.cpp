// The options' volume controls: a slider sets its channel from value x 100 and shows "v / 100",
// steps in whole numbers from the keyboard, and is restored from the current volume without firing
// its change event; a mute toggle switches between 100 and 0 on its own state.
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "support/HeroKit.hpp"
#include "ui/AudioManager.hpp"
#include "ui/MobileSoundUpdater.hpp"
#include "ui/SoundUpdater.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using ellor::AudioManager;
using ellor::MobileSoundUpdater;
using ellor::SoundUpdater;
using Channel = ellor::AudioManager::AudioChannel;
using nlohmann::json;

namespace {

// An options panel with the menu focus, holding the music slider and its value label.
std::string OptionsWithSlider() {
    // The slider's change event calls the SoundUpdater on the same object, so moving the slider is
    // what sets the volume.
    const json onValueChanged = {{{"target", {{"path", "/Options/Music"}, {"type", "SoundUpdater"}}},
                                  {"operation", "UpdateSoundLevels"}}};
    const json slider = {
        {"name", "Music"},
        {"components",
         {{{"type", "RectTransform"}, {"sizeDelta", {400, 40}}},
          {{"type", "Image"}},
          {{"type", "Slider"}, {"value", 1}, {"onValueChanged", onValueChanged}},
          {{"type", "SoundUpdater"}, {"channel", "Music"}, {"soundLevelsText", "/Options/Value"}}}}};
    const json label = {{"name", "Value"},
                        {"components",
                         {{{"type", "RectTransform"}, {"anchoredPosition", {0, -100}}},
                          {{"type", "Text"}, {"text", "100 / 100"}}}}};
    return SceneWith({{{"name", "Options"},
                       {"components", {{{"type", "Canvas"}}, {{"type", "MenuFocus"}}}},
                       {"children", {slider, label}}}});
}

std::string Shown(Harness& game) {
    return game.Find<Text>("/Options/Value").GetText();
}

// Returns the mixer's level, which in these tests is the volume minus 100: 100 gives 0, 99 gives
// -1 and 0 gives -100. The starting 1234 lies far outside that range, so a parameter that was not
// read cannot pass for a real level.
float MusicLevel(Harness& game) {
    float db = 1234;
    Mixer(game.Context()).GetFloat("MusicVolume", db);
    return db;
}

void Tap(Harness& game, Key key) {
    game.input.Tap(key);
    game.Frame();
}

} // namespace

TEST(SoundUpdater, SetsTheVolumeFromTheSliderTruncatedAndShowsIt) {
    Harness game(OptionsWithSlider());
    game.Frame();
    auto& slider = game.Find<Slider>("/Options/Music");
    // 0.999 x 100 is 99.9, which must become 99 and not round up to 100.
    slider.SetValue(0.999f);
    EXPECT_EQ(Shown(game), "99 / 100");
    EXPECT_EQ(MusicLevel(game), -1);
    EXPECT_EQ(game.prefs->GetInt("MusicVolume", -1), 99);
    // The held value times 100 falls just short of 53, so plain truncation would show 52. The
    // conversion has to make up such a tiny shortfall while still cutting 99.9 down to 99.
    slider.SetValue(0.53f);
    EXPECT_EQ(Shown(game), "53 / 100") << "0.53 is held as 0.52999997";
    slider.SetValue(0.0f);
    EXPECT_EQ(Shown(game), "0 / 100");
    EXPECT_EQ(MusicLevel(game), -100);
}

TEST(SoundUpdater, KeyboardStepsGiveWholeTens) {
    Harness game(OptionsWithSlider());
    game.Frame();
    // Ten presses from 100 down to 0, each checked. Repeatedly adding or taking 0.1 in floating
    // point drifts, and a drift below a whole ten would show here as 89 or 79.
    for (int volume = 90; volume >= 0; volume -= 10) {
        Tap(game, Key::LeftArrow);
        EXPECT_EQ(Shown(game), std::to_string(volume) + " / 100");
        EXPECT_EQ(game.prefs->GetInt("MusicVolume", -1), volume);
    }
    for (int volume = 10; volume <= 100; volume += 10) {
        Tap(game, Key::RightArrow);
        EXPECT_EQ(Shown(game), std::to_string(volume) + " / 100");
    }
    EXPECT_EQ(MusicLevel(game), 0);
}

// The store as a previous run left it: the slider shows it, and showing it writes nothing.
TEST(SoundUpdater, IsRestoredFromTheVolumeWithoutFiringItsChangeEvent) {
    for (int stored : {37, 53, 0, 100}) {
        SCOPED_TRACE(stored);
        Harness game;
        game.prefs->SetInt("MusicVolume", stored);
        // The order matters: the manager must take the volume from the store before the key is
        // deleted, and the scene must load after that. The slider can then get the number only
        // from the manager, and a key that exists at the end was written by the restoring.
        AudioManager::Instance();
        game.prefs->DeleteKey("MusicVolume"); // a change event would write it back
        game.LoadSceneJson(OptionsWithSlider());
        game.Frame();
        EXPECT_EQ(game.Find<Slider>("/Options/Music").Value(), static_cast<float>(stored) / 100);
        EXPECT_EQ(Shown(game), std::to_string(stored) + " / 100");
        EXPECT_FALSE(game.prefs->HasKey("MusicVolume"));

        // The step starts from the restored value, 53 - 10 = 43, and does not snap to a multiple
        // of ten.
        if (stored == 53) {
            Tap(game, Key::LeftArrow);
            EXPECT_EQ(Shown(game), "43 / 100");
        }
    }
}

TEST(SoundUpdater, ShowingThePanelAgainTakesTheCurrentVolume) {
    Harness game(OptionsWithSlider());
    game.Frame();
    // The volume changes while the panel is hidden, so the slider has to pick it up when shown
    // again.
    game.Object("/Options").SetActive(false);
    AudioManager::Instance().SetVolume(Channel::Music, 20);
    game.Object("/Options").SetActive(true);
    game.Frame();
    EXPECT_EQ(game.Find<Slider>("/Options/Music").Value(), 0.2f);
    EXPECT_EQ(Shown(game), "20 / 100");
}

namespace {

// Two independent mute buttons, one per channel, so a test can press one and check that the other
// channel stays as it was.
std::string MuteToggles() {
    // The name serves both as the object's name and in the event's target path, so each button
    // calls the updater on its own object.
    auto toggle = [](const std::string& name, const std::string& channel) {
        const json onClick = {{{"target", {{"path", "/Options/" + name}, {"type", "MobileSoundUpdater"}}},
                               {"operation", "UpdateSoundLevels"}}};
        return json{{"name", name},
                    {"components",
                     {{{"type", "RectTransform"}},
                      {{"type", "Image"}},
                      {{"type", "Button"}, {"onClick", onClick}},
                      {{"type", "MobileSoundUpdater"}, {"channel", channel}}}}};
    };
    return SceneWith({{{"name", "Options"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children", {toggle("Music", "Music"), toggle("Sound", "Sound")}}}});
}

} // namespace

TEST(MobileSoundUpdater, PressingTwiceMutesAndReturnsToFullVolume) {
    Harness game(MuteToggles());
    game.Frame();
    auto& music = game.Find<Button>("/Options/Music");
    // The first press takes vol from 100 to 0 and the second back to 100; the mixer and the stored
    // preference follow each time.
    ASSERT_TRUE(music.Click());
    EXPECT_EQ(MusicLevel(game), -100);
    EXPECT_EQ(game.Find<MobileSoundUpdater>("/Options/Music").vol, 0);
    EXPECT_EQ(game.prefs->GetInt("MusicVolume", -1), 0);
    ASSERT_TRUE(music.Click());
    EXPECT_EQ(MusicLevel(game), 0);
    EXPECT_EQ(game.prefs->GetInt("MusicVolume", -1), 100);
    float sound = 1234;
    Mixer(game.Context()).GetFloat("SoundVolume", sound);
    EXPECT_EQ(sound, 0) << "the other channel is untouched";
}

TEST(MobileSoundUpdater, KeepsItsOwnStateWhenASliderMovesTheChannel) {
    Harness game(MuteToggles());
    game.Frame();
    // This changes the channel but not the toggle's own vol, which stays at 100. The press below
    // therefore mutes; a toggle that had followed the channel to 40 would do nothing.
    AudioManager::Instance().SetVolume(Channel::Music, 40);
    auto& toggle = game.Find<MobileSoundUpdater>("/Options/Music");
    EXPECT_EQ(toggle.vol, 100);
    game.Find<Button>("/Options/Music").Click();
    EXPECT_EQ(MusicLevel(game), -100);

    // Only exactly 100 and 0 are switched. The channel is still muted from the press before, so an
    // unchanged -100 shows that nothing was set.
    toggle.vol = 40; // a value the toggle never holds itself: pressing does nothing
    game.Find<Button>("/Options/Music").Click();
    EXPECT_EQ(MusicLevel(game), -100);
    EXPECT_EQ(toggle.vol, 40);
}

TEST(MobileSoundUpdater, AChannelStoredAsMutedStartsMuted) {
    Harness game;
    game.prefs->SetInt("MusicVolume", 0);
    // Reads the stored 0 before the scene loads, so the toggle finds its channel already muted.
    // Sound has nothing stored and starts at 100.
    AudioManager::Instance();
    game.LoadSceneJson(MuteToggles());
    game.Frame();
    EXPECT_EQ(game.Find<MobileSoundUpdater>("/Options/Music").vol, 0);
    EXPECT_EQ(game.Find<MobileSoundUpdater>("/Options/Sound").vol, 100);
    game.Find<Button>("/Options/Music").Click();
    EXPECT_EQ(MusicLevel(game), 0) << "the first press unmutes";
}

// A mute toggle beside a slider of the same channel: after the toggle, the slider is told to take
// the channel's volume, and shows it without writing a volume of its own.
TEST(SoundUpdater, TakesTheVolumeAMuteToggleSetWithoutWritingOne) {
    Harness game(OptionsWithSlider());
    game.Frame();
    AudioManager::Instance().SetVolume(Channel::Music, 0); // as the toggle does
    // Removes what setting the volume may have stored, so a key found at the end can come only
    // from ShowChannelVolume.
    game.prefs->DeleteKey("MusicVolume");
    game.Find<SoundUpdater>("/Options/Music").ShowChannelVolume();
    EXPECT_EQ(game.Find<Slider>("/Options/Music").Value(), 0.0f);
    EXPECT_EQ(Shown(game), "0 / 100");
    EXPECT_FALSE(game.prefs->HasKey("MusicVolume")) << "showing a volume never stores one";
    // The channel itself is still muted: moving the slider to show 0 did not send a different
    // volume back.
    EXPECT_EQ(MusicLevel(game), -100);
}
