// The audio manager: the volume-to-decibel mapping, volumes set on the mixer's exposed channels and
// kept in the store, applied once when the manager starts (bad stored volumes fall back to 100 and
// say so), and clips played on temporary sound objects.
#include "ui/AudioManager.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"
#include "ui/GameStartUp.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using ellor::AudioManager;
using Channel = ellor::AudioManager::AudioChannel;

namespace {

// Reads back what the mixer really holds. If GetFloat leaves db untouched, 1234 is returned, a
// level no test here expects, so the caller's own comparison fails as well as the check on
// GetFloat.
float Level(Harness& game, const char* parameter) {
    float db = 1234;
    EXPECT_TRUE(Mixer(game.Context()).GetFloat(parameter, db)) << parameter;
    return db;
}

struct DecibelCase {
    std::string name;
    int volume;
    // The level of volume 1, in decibels. Volume 0 does not use it and goes straight to -100.
    int lowest;
    // Compared with exact equality, which works for floats here because the expected levels are
    // whole numbers.
    float decibels;
};

class VolumeToDecibels : public ::testing::TestWithParam<DecibelCase> {};

} // namespace

TEST_P(VolumeToDecibels, FollowsTheIntegerMapping) {
    const DecibelCase& c = GetParam();
    EXPECT_EQ(AudioManager::DecibelsFor(c.volume, c.lowest), c.decibels);
}

// With a lowest level of -20 the rows above zero fit -20 + volume / 5 in integer division: 4 gives
// -20, 5 gives -19, and 79 gives -20 + 15 = -5. The -7 row pins the rounding: full volume ends at
// -2 there, not at 0.
INSTANTIATE_TEST_SUITE_P(Mapping, VolumeToDecibels,
                         ::testing::Values(DecibelCase{"0 is silence, not the lowest level", 0, -20, -100},
                                           DecibelCase{"1 is the lowest level", 1, -20, -20},
                                           DecibelCase{"4", 4, -20, -20}, DecibelCase{"5", 5, -20, -19},
                                           DecibelCase{"9", 9, -20, -19}, DecibelCase{"10", 10, -20, -18},
                                           DecibelCase{"50", 50, -20, -10}, DecibelCase{"79", 79, -20, -5},
                                           DecibelCase{"99", 99, -20, -1}, DecibelCase{"100", 100, -20, 0},
                                           DecibelCase{"50 above -40", 50, -40, -20},
                                           DecibelCase{"100 above -7 in whole steps", 100, -7, -2},
                                           DecibelCase{"0 above -7", 0, -7, -100}),
                         NameOfCase{});

// The addresses are compared, not the contents: two calls give the same manager, and its mixer is
// the very object of this harness's context. The harness must therefore exist before Instance is
// called.
TEST(AudioManager, IsOneSharedObjectRoutedToTheMixersGroups) {
    Harness game;
    AudioManager& manager = AudioManager::Instance();
    EXPECT_EQ(&AudioManager::Instance(), &manager);
    EXPECT_EQ(manager.masterMixer.Get(), &Mixer(game.Context()));
    EXPECT_EQ(manager.masterGroup.Name(), "Master");
    EXPECT_EQ(manager.soundGroup.Name(), "Sound");
    EXPECT_EQ(manager.musicGroup.Name(), "Music");
    // The same lowest level as in most rows of the mapping table, so the levels expected in the
    // tests below can be worked out from it.
    EXPECT_EQ(manager.lowestDeciblesBeforeMute, -20);
}

TEST(AudioManager, SetsTheChannelsLevelAndStoresTheVolume) {
    Harness game;
    AudioManager& manager = AudioManager::Instance();
    manager.SetVolume(Channel::Music, 50);
    manager.SetVolume(Channel::Sound, 0);
    manager.SetVolume(Channel::Master, 99);
    // 50 gives -20 + 50 / 5 = -10, and 99 gives -20 + 19 = -1 because the division drops the
    // remainder.
    EXPECT_EQ(Level(game, "MusicVolume"), -10);
    EXPECT_EQ(Level(game, "SoundVolume"), -100);
    EXPECT_EQ(Level(game, "MasterVolume"), -1);
    // The fallback -1 is outside 0 to 100, so a key that was never written cannot pass for a
    // stored 0.
    EXPECT_EQ(game.prefs->GetInt("MusicVolume", -1), 50);
    EXPECT_EQ(game.prefs->GetInt("SoundVolume", -1), 0);
    EXPECT_EQ(game.prefs->GetInt("MasterVolume", -1), 99);
    EXPECT_EQ(manager.Volume(Channel::Music), 50);

    // The volume is limited to 0 to 100 before it is used, so the mixer and the store agree: 150
    // is stored as 100 and played at 0 dB, and -5 is stored as 0 and played at -100 dB.
    manager.SetVolume(Channel::Music, 150);
    EXPECT_EQ(Level(game, "MusicVolume"), 0) << "never louder than full volume";
    EXPECT_EQ(game.prefs->GetInt("MusicVolume", -1), 100);
    manager.SetVolume(Channel::Music, -5);
    EXPECT_EQ(Level(game, "MusicVolume"), -100);
    EXPECT_EQ(game.prefs->GetInt("MusicVolume", -1), 0);

    // The whole store is compared, so a value written under some unexpected key would show too.
    // The three levels must also stay as the calls above left them.
    const auto before = game.prefs->Live();
    manager.SetVolume(static_cast<Channel>(3), 10);
    manager.SetVolume(static_cast<Channel>(-1), 10);
    EXPECT_EQ(game.prefs->Live(), before) << "no other channel is stored";
    EXPECT_EQ(Level(game, "MasterVolume"), -1);
    EXPECT_EQ(Level(game, "SoundVolume"), -100);
    EXPECT_EQ(Level(game, "MusicVolume"), -100);
}

// The store as a previous run left it; the start-up hook starts the manager before any scene.
TEST(AudioManager, StoredVolumesAreAppliedOnceAtStart) {
    Harness game;
    // Both volumes are stored before the start-up hook runs, because the manager reads them only
    // when it starts.
    game.prefs->SetInt("MusicVolume", 50);
    game.prefs->SetInt("SoundVolume", 0);
    ellor::GameStartUp(game.Context(), BuildEntry{0, "MainMenu", "scenes/menu.json"});
    EXPECT_EQ(Level(game, "MusicVolume"), -10);
    EXPECT_EQ(Level(game, "SoundVolume"), -100);
    EXPECT_EQ(Level(game, "MasterVolume"), 0) << "never stored: the mixer's own level";
    AudioManager& manager = AudioManager::Instance();
    EXPECT_EQ(manager.Volume(Channel::Music), 50);
    EXPECT_EQ(manager.Volume(Channel::Sound), 0);
    // A volume that was never stored reads as 100 and, unlike a bad one, is not reported.
    EXPECT_EQ(manager.Volume(Channel::Master), 100);

    // The store is changed behind the manager's back. Applying 80 would give -20 + 16 = -4, so a
    // level still at -10 shows that a later Instance call does not read the store again.
    game.prefs->SetInt("MusicVolume", 80);
    AudioManager::Instance();
    EXPECT_EQ(Level(game, "MusicVolume"), -10) << "applied once, not at every use";
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}

TEST(AudioManager, StoredVolumesOutsideTheRangeFallBackToFullVolumeAndSaySo) {
    Harness game;
    // Three ways to be wrong: above the range, below it, and not a number. Each channel falls back
    // on its own.
    game.prefs->SetInt("MusicVolume", 150);
    game.prefs->SetInt("SoundVolume", -1);
    game.prefs->SetString("MasterVolume", "loud");
    AudioManager& manager = AudioManager::Instance();
    for (Channel channel : {Channel::Master, Channel::Sound, Channel::Music}) {
        EXPECT_EQ(manager.Volume(channel), 100);
    }
    EXPECT_EQ(Level(game, "MusicVolume"), 0);
    EXPECT_EQ(Level(game, "SoundVolume"), 0);
    EXPECT_EQ(Level(game, "MasterVolume"), 0);
    // The whole log is compared, so the order Master, Sound, Music counts, and so does the number
    // of lines: asking for the volumes in the loop above adds no second report.
    const std::vector<std::string> expected = {
        "audio: stored \"MasterVolume\" (not a number) is not a volume from 0 to 100; 100 is used",
        "audio: stored \"SoundVolume\" (-1) is not a volume from 0 to 100; 100 is used",
        "audio: stored \"MusicVolume\" (150) is not a volume from 0 to 100; 100 is used"};
    EXPECT_EQ(game.EngineLog(), expected);
    EXPECT_TRUE(game.GameLog().empty());
    EXPECT_EQ(game.prefs->GetInt("MusicVolume", 0), 150) << "left as it is until the player sets it";
}

TEST(AudioManager, AOneShotPlaysAtTheEmitterAndRemovesItself) {
    Harness game(SceneWith({{{"name", "Chest"}, {"position", {3, 2}}}}));
    SceneObject& chest = game.Object("Chest");
    const AudioClip clip = LoadClip(game.Context(), "hit");
    // The last two arguments are the volume and the pitch, as the checks on the source below show.
    AudioSource& source = AudioManager::Instance().Play(clip, chest, 0.5f, 1.5f);
    SceneObject& object = source.Object();
    EXPECT_EQ(object.name, "Audio: hit");
    EXPECT_EQ(object.Parent(), &chest);
    EXPECT_EQ(object.transform.Position(), chest.transform.Position());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(source.loop);
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_EQ(source.pitch, 1.5f);
    EXPECT_EQ(source.outputGroup.Name(), "Sound");

    // A Ref turns false once its object is destroyed. The plain references object and source
    // dangle after that, so only held may be used from here on.
    const Ref<SceneObject> held(object);
    game.RunFor(clip.Length() * 0.5f);
    EXPECT_TRUE(held);
    // The two runs add up to the clip's length plus 0.05 seconds, just past the moment of removal.
    game.RunFor(clip.Length() * 0.5f + 0.05f);
    EXPECT_FALSE(held) << "removed after the clip's length";
}

TEST(AudioManager, ALoopAtAPointGoesThroughTheMusicGroupAndStays) {
    Harness game(SceneWith({{{"name", "Ground"}}}));
    const AudioClip clip = LoadClip(game.Context(), "music_menu");
    // The last argument picks the group: true for Music, false for Sound. A point has no emitter,
    // so the new object has no parent.
    AudioSource& music = AudioManager::Instance().PlayLoop(clip, Vec3{-4, 1, 0}, 0.8f, 1, true);
    AudioSource& hum = AudioManager::Instance().PlayLoop(clip, Vec3{0, 0, 0}, 1, 1, false);
    EXPECT_EQ(music.Object().Parent(), nullptr);
    EXPECT_EQ(music.Object().transform.Position(), (Vec3{-4, 1, 0}));
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.outputGroup.Name(), "Music");
    EXPECT_EQ(hum.outputGroup.Name(), "Sound");
    const Ref<AudioSource> held(music);
    // More than two clip lengths, well past the time at which a one-shot would have been removed.
    game.RunFor(clip.Length() * 2 + 0.5f);
    // Asserted rather than expected, because the next line dereferences held.
    ASSERT_TRUE(held) << "a loop is left to its caller";
    EXPECT_TRUE(held->IsPlaying());
}
