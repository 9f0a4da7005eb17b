/*
 * Checks that mixer levels, given in decibels, end up as gains on playing voices, and that groups
 * and levels can come from a mixer file or be named in scene and data files. A voice's gain is its
 * source's volume times the level of its group and of the groups above it. Tests on the built-in
 * levels use AudioGame; those that need files write them to a TempAssets folder first and then
 * start a Harness on it, since the mixer file is read while the game starts.
 */
#include "AudioFixture.hpp"
#include "platform/audio/AudioFieldCodecs.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "support/TempFiles.hpp"

#include <filesystem>
#include <fstream>

using namespace platform;
using namespace platform::testing;

namespace {

// One source in each group below the root and one in none; Plain's volume of 0.5 shows that source
// volume and mixer level multiply.
const char* kThreeSources = R"(
    {"name":"Sfx","components":[{"type":"AudioSource","clip":"hum","loop":true,"outputGroup":"Sound"}]},
    {"name":"Music","components":[{"type":"AudioSource","clip":"theme_a","loop":true,"outputGroup":"Music"}]},
    {"name":"Plain","components":[{"type":"AudioSource","clip":"hum","loop":true,"volume":0.5}]})";

// An asset folder of its own for one test, removed afterwards. Its name is drawn fresh: a fixed
// one is shared with every other run of the suite on the machine, which may empty it mid-test.
class TempAssets {
public:
    TempAssets() : root(folder.Path()) { std::filesystem::create_directories(root / "sounds"); }
    void Write(const std::string& relative, const std::string& text) const {
        // Makes missing folders on the way, such as data/. The stream is a temporary, so the file
        // is closed when the statement ends and can be read straight after.
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    HarnessOptions Options() const {
        HarnessOptions o;
        o.readProjectFiles = false;
        o.assets = root;
        return o;
    }
    // Declared before root, which is initialised from its path.
    TempDir folder;
    std::filesystem::path root;
};

} // namespace

TEST(AudioMixer, ParametersInDecibelsSetLiveVoiceGainsThroughTheGroupPath) {
    struct Case {
        float master, sound, music;
        float sfxGain, musicGain, plainGain;
    };
    // A level of L dB is a gain of 10^(L / 20), so -6.0206 dB halves. In the fourth case Sfx gets
    // 0.5 * 0.5 = 0.25, Music 0.5 from the root alone, and Plain 0.5 * 0.5 = 0.25. In the last one
    // +6.0206 dB gives 2, so gains above 1 are kept.
    const Case cases[] = {
        {0, 0, 0, 1, 1, 0.5f},
        {0, -6.0206f, 0, 0.5f, 1, 0.5f},
        {-6.0206f, 0, 0, 0.5f, 0.5f, 0.25f},
        {-6.0206f, -6.0206f, 0, 0.25f, 0.5f, 0.25f},
        {0, 0, -80, 1, 0, 0.5f},
        {-80, 0, 0, 0, 0, 0},
        {0, -100, 6.0206f, 0, 2, 0.5f},
    };
    AudioGame a;
    a.Load(kThreeSources);
    AudioSource& sfx = a.Source("Sfx");
    AudioSource& music = a.Source("Music");
    AudioSource& plain = a.Source("Plain");
    // All three play before a level is touched, so the gains checked belong to live voices. Each
    // case sets all three parameters, leaving nothing over from the one before.
    for (AudioSource* s : {&sfx, &music, &plain}) {
        s->Play();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "master " << c.master << " sound " << c.sound << " music " << c.music);
        EXPECT_TRUE(a.Mix().SetFloat("MasterVolume", c.master));
        EXPECT_TRUE(a.Mix().SetFloat("SoundVolume", c.sound));
        EXPECT_TRUE(a.Mix().SetFloat("MusicVolume", c.music));
        // No frame passes: a change reaches the voices at once.
        EXPECT_NEAR(a.Gain(sfx), c.sfxGain, 1e-4f);
        EXPECT_NEAR(a.Gain(music), c.musicGain, 1e-4f);
        EXPECT_NEAR(a.Gain(plain), c.plainGain, 1e-4f) << "no group: through the root only";
    }
}

TEST(AudioMixer, ANewVoiceStartsAtTheCurrentLevels) {
    AudioGame a;
    a.Load(kThreeSources);
    a.Mix().SetFloat("SoundVolume", -6.0206f);
    AudioSource& sfx = a.Source("Sfx");
    sfx.Play();
    EXPECT_NEAR(a.Gain(sfx), 0.5f, 1e-4f);
}

TEST(AudioMixer, GetFloatReadsBackAndUnknownParametersChangeNothing) {
    AudioGame a;
    // Starts at 1 so that a call that wrote nothing would be noticed.
    float db = 1;
    ASSERT_TRUE(a.Mix().GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 0.0f) << "the game's mixer starts at 0 dB";
    EXPECT_TRUE(a.Mix().SetFloat("MusicVolume", -12.5f));
    ASSERT_TRUE(a.Mix().GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -12.5f);
    EXPECT_FALSE(a.Mix().SetFloat("VoiceVolume", -3));
    // A failed read leaves the caller's value as it was.
    EXPECT_FALSE(a.Mix().GetFloat("VoiceVolume", db));
    EXPECT_EQ(db, -12.5f);
}

TEST(AudioMixer, LevelsLastForTheRunAcrossScenes) {
    AudioGame a;
    a.Load(kThreeSources);
    a.Mix().SetFloat("MusicVolume", -6.0206f);
    // The second load makes new sources, so the level has to come from the mixer, and Music is
    // fetched only now.
    a.Load(kThreeSources);
    AudioSource& music = a.Source("Music");
    music.Play();
    EXPECT_NEAR(a.Gain(music), 0.5f, 1e-4f);
}

TEST(AudioMixer, AnUnknownGroupInSceneDataIsRefused) {
    AudioGame a;
    try {
        a.Load(
            R"({"name":"Radio","components":[{"type":"AudioSource","clip":"hum","outputGroup":"Voices"}]})");
        FAIL() << "the scene loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(
            std::string(e.what()).find("no mixer group \"Voices\" (the mixer has Master, Sound, Music)"),
            std::string::npos)
            << e.what();
    }
}

TEST(AudioMixer, GroupsAndLevelsComeFromTheMixerFile) {
    TempAssets assets;
    assets.Write("sounds/mixer.json", R"({"format":1,"kind":"mixer",
        "groups":[{"name":"Master","volume":0},{"name":"Voice","parent":"Master","volume":-6.0206}],
        "parameters":{"MasterVolume":"Master","VoiceVolume":"Voice"}})");
    Harness game(assets.Options());
    // Harness is used directly, so the clip has to be defined here before the scene names it.
    Audio(game.Context()).Clips().Define("hum", Tone(1));
    game.LoadSceneJson(R"({"format":1,"objects":[{"name":"Narrator","components":[
        {"type":"AudioSource","clip":"hum","outputGroup":"Voice"}]}]})");
    AudioSource& narrator = game.Find<AudioSource>("Narrator");
    narrator.Play();
    EXPECT_NEAR(Recorder(game.Context())->SourceGain(narrator.Id()), 0.5f, 1e-4f);
    EXPECT_TRUE(Mixer(game.Context()).SetFloat("VoiceVolume", 0));
    EXPECT_NEAR(Recorder(game.Context())->SourceGain(narrator.Id()), 1.0f, 1e-4f);
}

TEST(AudioMixer, ABrokenMixerFileKeepsTheDefaultMixerAndSaysWhy) {
    TempAssets assets;
    assets.Write("sounds/mixer.json", R"({"format":1,"kind":"mixer",
        "groups":[{"name":"Master"},{"name":"Sound","parent":"Nowhere"}],"parameters":{}})");
    Harness game(assets.Options());
    EXPECT_TRUE(game.EngineLogMentions("sounds/mixer.json"));
    EXPECT_TRUE(game.EngineLogMentions("the default mixer is used"));
    float db = 1;
    // The file declares no parameters, so an answer for SoundVolume can only come from the default
    // mixer.
    EXPECT_TRUE(Mixer(game.Context()).GetFloat("SoundVolume", db));
}

// The shape of the game's audio manager: a data object naming the mixer, its groups and a clip.
struct AudioSettings {
    AudioMixerRef mixer;
    AudioMixerGroup music;
    AudioClip click;
};

TEST(AudioMixer, DataObjectsNameTheMixerItsGroupsAndClips) {
    // A static local is initialised once per process, so repeating the test does not register the
    // type again.
    static const bool registered =
        RegisterRecord<AudioSettings>("AudioSettings", [](RecordBuilder<AudioSettings>& r) {
            r.Field("mixer", &AudioSettings::mixer)
                .Field("music", &AudioSettings::music)
                .Field("click", &AudioSettings::click);
        });
    (void)registered;
    TempAssets assets;
    assets.Write("sounds/click.json", R"({"format":1,"kind":"effect","wave":"square","duration":0.25})");
    assets.Write("data/Settings.json",
                 R"({"type":"AudioSettings","mixer":"mixer","music":"Music","click":"click"})");
    Harness game(assets.Options());
    auto settings = game.Context().Assets().LoadData<AudioSettings>("Settings");
    ASSERT_TRUE(settings->mixer);
    // Compares addresses: the reference must lead to the game's one mixer, not to a copy.
    EXPECT_EQ(&*settings->mixer, &Mixer(game.Context()));
    EXPECT_TRUE(settings->mixer->SetFloat("MusicVolume", -6));
    EXPECT_EQ(settings->music.Name(), "Music");
    EXPECT_EQ(settings->click.Name(), "click");
    EXPECT_FLOAT_EQ(settings->click.Length(), 0.25f);
}
