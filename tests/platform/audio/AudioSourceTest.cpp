/*
 * Checks how an AudioSource starts, restarts, changes and ends its sound by comparing what the
 * source reports with what the recorder holds as playing. Each test builds its own AudioGame,
 * loads a scene from JSON, drives the source and moves time on with Frame, Frames or RunFor. A
 * field written directly needs a frame before the playing voice follows it, while SetMute, Play,
 * Stop, SetActive and SetEnabled are checked right after the call. The waits depend on the clip
 * lengths, 0.5 s for beep and 0.1 s for blip, so a changed length upsets them.
 */
#include "AudioFixture.hpp"
#include "platform/core/Register.hpp"

using namespace platform;
using namespace platform::testing;

TEST(AudioSource, PlayRestartsFromTheStart) {
    AudioGame a;
    a.Load(R"({"name":"Crate","components":[{"type":"AudioSource","clip":"beep"}]})");
    AudioSource& source = a.Source("Crate");
    source.Play();
    a.game.RunFor(0.3f);
    // The id has to be copied before the second Play, because from then on Voice() names the new
    // voice.
    const VoiceId first = source.Voice();
    source.Play();
    EXPECT_NE(source.Voice(), first);
    EXPECT_FALSE(a.Recorder().IsPlaying(first)) << "the old voice ends; one source plays one voice";
    a.game.RunFor(0.35f); // 0.65 s after the first Play: a 0.5 s clip still sounds only if it restarted
    EXPECT_TRUE(source.IsPlaying());
    // Now 0.65 s after the second Play, so the restarted 0.5 s clip has run out too.
    a.game.RunFor(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    // Neither the restart nor the natural end writes a stop line; the log holds just the two
    // plays.
    EXPECT_EQ(a.Log(source), (Lines{"play beep", "play beep"}));
}

TEST(AudioSource, MuteKeepsPlayingSilentlyAndStopEnds) {
    struct Case {
        const char* how;
        bool viaSetter;
    };
    // Both ways of muting must give the same voice, gains and log, so one body runs for each in a
    // fresh game.
    for (const Case& c :
         {Case{"setter", true}, Case{"field written, applied at the end of the frame", false}}) {
        SCOPED_TRACE(c.how);
        AudioGame a;
        a.Load(
            R"({"name":"Level","components":[{"type":"AudioSource","clip":"hum","loop":true,"volume":0.8}]})");
        AudioSource& music = a.Source("Level");
        music.Play();
        a.game.Frames(3);
        const VoiceId voice = music.Voice();
        // The field path runs a frame because a plain write is not seen until then; the setter
        // path runs none, so its effect is checked at once.
        auto setMute = [&](bool on) {
            if (c.viaSetter) {
                music.SetMute(on);
            } else {
                music.mute = on;
                a.game.Frame();
            }
        };
        setMute(true);
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_EQ(music.Voice(), voice);
        EXPECT_EQ(a.Gain(music), 0.0f);
        a.game.RunFor(1.5f); // longer than the clip: the loop goes on under the mute
        const double heard = a.Elapsed(music);
        EXPECT_GT(heard, 1.0);
        setMute(false);
        EXPECT_EQ(music.Voice(), voice) << "unmute resumes, it does not restart";
        // Greater or equal, because on the setter path no time passes between the two readings and
        // they may be the same.
        EXPECT_GE(a.Elapsed(music), heard);
        // The 0.8 is the volume from the JSON: muting brings the gain to 0 but leaves the volume
        // itself alone.
        EXPECT_FLOAT_EQ(a.Gain(music), 0.8f);
        music.Stop();
        EXPECT_FALSE(music.IsPlaying());
        EXPECT_FALSE(a.Recorder().IsPlaying(voice));
        EXPECT_EQ(a.Log(music), (Lines{"play hum", "mute on", "mute off", "stop hum"}));
    }
}

TEST(AudioSource, DeactivationStopsLoopsAndUnfinishedOneShots) {
    AudioGame a;
    a.Load(R"({"name":"Boss","components":[{"type":"AudioSource","clip":"hum","loop":true}],
               "children":[{"name":"Mouth","components":[{"type":"AudioSource","clip":"beep"}]}]})");
    AudioSource& loop = a.Source("Boss");
    AudioSource& shot = a.Source("Mouth");
    loop.Play();
    shot.Play();
    a.game.Frames(2);
    // Makes sure both voices exist first, or the later count of 0 would prove nothing.
    ASSERT_EQ(a.System().VoiceCount(), 2u);
    // No frame runs before the checks below: deactivating the parent has to stop both sources
    // within the call.
    a.game.Object("Boss").SetActive(false);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_FALSE(shot.IsPlaying()) << "a child's source stops with its parent";
    EXPECT_EQ(a.System().VoiceCount(), 0u);
    EXPECT_EQ(a.Log(shot), (Lines{"play beep", "stop beep"}));
    a.game.Object("Boss").SetActive(true);
    a.game.Frames(2);
    EXPECT_FALSE(loop.IsPlaying()) << "without playOnEnable nothing restarts";
}

TEST(AudioSource, DisablingTheSourceStopsIt) {
    AudioGame a;
    a.Load(R"({"name":"Fan","components":[{"type":"AudioSource","clip":"hum","loop":true}]})");
    AudioSource& fan = a.Source("Fan");
    fan.Play();
    // Disabling stops the loop at once; the Play that follows is refused and leaves a log message
    // naming the object by its path.
    fan.SetEnabled(false);
    EXPECT_FALSE(fan.IsPlaying());
    fan.Play();
    EXPECT_FALSE(fan.IsPlaying()) << "a disabled source does not play";
    EXPECT_TRUE(a.game.EngineLogMentions("cannot play a disabled or inactive source on /Fan"));
}

TEST(AudioSource, DestroyLetsAOneShotFinishButStopsALoop) {
    AudioGame a;
    a.Load(R"({"name":"Crate","components":[{"type":"AudioSource","clip":"beep"},
                                            {"type":"AudioSource","clip":"hum","loop":true}]})");
    // The index picks between the two AudioSource components of one object, in the order the JSON
    // lists them.
    AudioSource& crack = a.Source("Crate", 0);
    AudioSource& creak = a.Source("Crate", 1);
    crack.Play();
    creak.Play();
    a.game.RunFor(0.2f);
    // The ids are copied out because the sources go with their object in the next frame; after
    // that the voices can be followed through the recorder alone.
    const VoiceId crackVoice = crack.Voice();
    const VoiceId creakVoice = creak.Voice();
    a.game.GetScene().Destroy(a.game.Object("Crate"));
    EXPECT_FALSE(a.Recorder().IsPlaying(creakVoice)) << "the loop stops at the destroy call";
    EXPECT_TRUE(a.Recorder().IsPlaying(crackVoice));
    a.game.Frame(); // the object is purged; its one-shot goes on
    EXPECT_THROW(a.game.Object("Crate"), std::runtime_error);
    EXPECT_TRUE(a.Recorder().IsPlaying(crackVoice));
    // About 0.4 s into the 0.5 s clip after this run, and about 0.6 s after the next, so the two
    // checks stand on either side of its end.
    a.game.RunFor(0.2f);
    EXPECT_TRUE(a.Recorder().IsPlaying(crackVoice));
    a.game.RunFor(0.2f);
    EXPECT_FALSE(a.Recorder().IsPlaying(crackVoice)) << "it ends with its clip";
    EXPECT_EQ(a.System().VoiceCount(), 0u);
}

// A component that plays its sibling source and destroys its object in one call, in either order.
class BreakOnCommand : public Component {
public:
    bool destroyFirst = false;
    void Break() {
        // Fetched before the branch, so both orders play the same component. In the destroy-first
        // order this object is still used after Destroy, which works because the purge waits for
        // the frame.
        auto sound = GetComponent<AudioSource>();
        if (destroyFirst) {
            GetScene().Destroy(Object());
            sound->Play();
        } else {
            sound->Play();
            GetScene().Destroy(Object());
        }
    }
};

TEST(AudioSource, ASoundPlayedInTheSameCallAsTheDestroyIsHeard) {
    // The static makes registration happen once per process, even when the test is repeated. It
    // has to precede Load, since the JSON names the type.
    static const bool registered = RegisterType<BreakOnCommand>("BreakOnCommand", nullptr);
    (void)registered;
    for (bool destroyFirst : {false, true}) {
        SCOPED_TRACE(destroyFirst ? "destroy, then play" : "play, then destroy");
        AudioGame a;
        a.Load(
            R"({"name":"Box","components":[{"type":"AudioSource","clip":"beep"},{"type":"BreakOnCommand"}]})");
        BreakOnCommand& box = a.game.Find<BreakOnCommand>("Box");
        box.destroyFirst = destroyFirst;
        box.Break();
        // Enough frames for the purge to happen, yet well within the beep, so a count of 1 means
        // the voice outlived its object.
        a.game.Frames(3);
        EXPECT_EQ(a.Recorder().PlayingCount("beep"), 1);
    }
}

TEST(AudioSource, OneShotsOfDestroyedObjectsEndWithTheirScene) {
    AudioGame a;
    a.Load(R"({"name":"Crate","components":[{"type":"AudioSource","clip":"hum"}]})");
    // The hum is not set to loop here, so it counts as a one-shot and survives the destruction of
    // its object.
    a.Source("Crate").Play();
    a.game.GetScene().Destroy(a.game.Object("Crate"));
    a.game.Frame();
    // The voice must still be sounding now, so that the 0 after the next Load can be put down to
    // the scene change.
    ASSERT_EQ(a.Recorder().PlayingCount("hum"), 1);
    a.Load(R"({"name":"Next"})");
    EXPECT_EQ(a.Recorder().PlayingCount("hum"), 0);
}

TEST(AudioSource, SceneSwitchStopsTheOldScenesSources) {
    AudioGame a;
    a.Load(R"({"name":"Music","components":[{"type":"AudioSource","clip":"theme_a","loop":true,
                                              "playOnEnable":true}]})");
    a.game.Frame();
    // Counted by clip name in the recorder, as a reference to the old scene's source could not be
    // used after the second Load.
    ASSERT_EQ(a.Recorder().PlayingCount("theme_a"), 1);
    a.Load(R"({"name":"Music","components":[{"type":"AudioSource","clip":"theme_b","loop":true,
                                              "playOnEnable":true}]})");
    a.game.Frame();
    EXPECT_EQ(a.Recorder().PlayingCount("theme_a"), 0);
    EXPECT_EQ(a.Recorder().PlayingCount("theme_b"), 1);
}

TEST(AudioSource, PlayOnEnableRestartsOnEveryActivation) {
    AudioGame a;
    a.Load(R"({"name":"Panel","active":false,"components":[{"type":"AudioSource","clip":"beep",
                                                            "playOnEnable":true}]})");
    SceneObject& panel = a.game.Object("Panel");
    AudioSource& jingle = a.Source("Panel");
    a.game.Frames(2);
    EXPECT_FALSE(jingle.IsPlaying()) << "an inactive object plays nothing";
    panel.SetActive(true);
    EXPECT_TRUE(jingle.IsPlaying());
    a.game.RunFor(0.3f);
    panel.SetActive(false);
    EXPECT_FALSE(jingle.IsPlaying());
    panel.SetActive(true);
    a.game.Frame();
    EXPECT_TRUE(jingle.IsPlaying());
    // Exactly 0 although a frame has run since the activation: that frame's delta is counted as
    // time before the play.
    EXPECT_EQ(a.Elapsed(jingle), 0.0) << "started again from the beginning";
    jingle.SetEnabled(false);
    jingle.SetEnabled(true);
    EXPECT_TRUE(jingle.IsPlaying()) << "re-enabling the component restarts it too";
    // Three plays come from two activations and one re-enabling; the two stops come from the
    // deactivation and the disabling.
    EXPECT_EQ(a.Log(jingle), (Lines{"play beep", "stop beep", "play beep", "stop beep", "play beep"}));
}

TEST(AudioSource, PlayOnEnablePlaysAtSceneStart) {
    AudioGame a;
    a.Load(R"({"name":"Menu","components":[{"type":"AudioSource","clip":"theme_a","loop":true,
                                             "playOnEnable":true,"outputGroup":"Music"}]})");
    // No frame is run first, so Load itself must have enabled the object and started the clip.
    EXPECT_TRUE(a.Source("Menu").IsPlaying());
}

TEST(AudioSource, TwoMusicSourcesPlayAtOnce) {
    AudioGame a;
    a.Load(R"({"name":"Level","components":[{"type":"AudioSource","clip":"theme_a","loop":true,
                                              "playOnEnable":true,"outputGroup":"Music"}]},
              {"name":"Wind","components":[{"type":"AudioSource","clip":"theme_b","loop":true,
                                             "playOnEnable":true,"outputGroup":"Music"}]})");
    // Playing on beyond their length also shows that neither source has ended or replaced the
    // other in the shared group.
    a.game.RunFor(3.0f); // past both loops' length
    AudioSource& level = a.Source("Level");
    AudioSource& wind = a.Source("Wind");
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_TRUE(wind.IsPlaying());
    EXPECT_NE(level.Voice(), wind.Voice());
    level.Stop();
    EXPECT_TRUE(wind.IsPlaying()) << "stopping one music leaves the other";
}

TEST(AudioSource, RunTimeAddedSourcePlaysThroughItsGroup) {
    AudioGame a;
    a.Load(R"({"name":"Hero"})");
    SceneObject& sound = a.game.GetScene().CreateObject("Audio: beep");
    sound.SetParent(&a.game.Object("Hero"));
    AudioSource& source = sound.AddComponent<AudioSource>();
    // Volume and group are written before Play, so the voice starts with them and the first gain
    // can be checked without running a frame.
    source.volume = 0.5f;
    source.outputGroup = AudioMixerGroup("Sound");
    source.Play(LoadClip(a.game.Context(), "beep"), 1.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.clip.Name(), "beep");
    EXPECT_FLOAT_EQ(source.clip.Length(), 0.5f);
    EXPECT_FLOAT_EQ(a.Gain(source), 0.5f);
    // -6.0206 dB is a factor of 10^(-6.0206 / 20) = 0.5, so the gain goes from 0.5 to 0.5 * 0.5 =
    // 0.25.
    a.Mix().SetFloat("SoundVolume", -6.0206f);
    EXPECT_NEAR(a.Gain(source), 0.25f, 1e-4f);
    a.game.RunFor(0.35f); // 0.5 s at pitch 1.25 lasts 0.4 s
    EXPECT_TRUE(source.IsPlaying());
    // 0.45 s in all, past the 0.4 s the pitched clip lasts.
    a.game.RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    // The volume line comes first because the field was written before the play; the pitch appears
    // as x1.25 where plays at the normal pitch show none.
    EXPECT_EQ(a.Log(source), (Lines{"volume 0.5", "play beep x1.25"}));
}

TEST(AudioSource, TimeScaleZeroDoesNotPauseSound) {
    AudioGame a;
    a.Load(R"({"name":"GameOver","components":[{"type":"AudioSource","clip":"beep"}]})");
    // Scaled time stands still from here on, so just the unscaled time can bring the clip to its
    // end: it sounds at 0.4 s and is over at 0.6 s.
    a.game.Context().clock.SetTimeScale(0);
    AudioSource& sound = a.Source("GameOver");
    sound.Play();
    a.game.RunFor(0.4f);
    EXPECT_TRUE(sound.IsPlaying());
    a.game.RunFor(0.2f);
    EXPECT_FALSE(sound.IsPlaying()) << "the clip ran out on real time while the game was paused";
}

TEST(AudioSource, VolumeAndGroupChangesReachThePlayingVoice) {
    AudioGame a;
    a.Load(R"({"name":"Radio","components":[{"type":"AudioSource","clip":"hum","loop":true,
                                              "outputGroup":"Sound"}]})");
    // Halves the Music group while the radio is still in Sound, so the first gain of 0.5 shows
    // that the other group's level does not touch it.
    a.Mix().SetFloat("MusicVolume", -6.0206f);
    AudioSource& radio = a.Source("Radio");
    radio.Play();
    const VoiceId voice = radio.Voice();
    radio.volume = 0.5f; // as an animation would write it
    a.game.Frame();
    EXPECT_FLOAT_EQ(a.Gain(radio), 0.5f);
    radio.outputGroup = AudioMixerGroup("Music");
    a.game.Frame();
    // The volume of 0.5 times the Music group's 0.5 gives 0.25, so the move to the new group
    // reached the voice.
    EXPECT_NEAR(a.Gain(radio), 0.25f, 1e-4f);
    radio.volume = 7;
    a.game.Frame();
    // The 7 is taken as 1, and 1 * 0.5 from the group gives 0.5; unclamped it would be 3.5.
    EXPECT_NEAR(a.Gain(radio), 0.5f, 1e-4f) << "volume is kept within 0..1";
    // The same id throughout: none of the three changes restarted the sound.
    EXPECT_EQ(radio.Voice(), voice);
}

TEST(AudioSource, LoopFlagAppliesFromTheNextPlay) {
    AudioGame a;
    a.Load(R"({"name":"Voice","components":[{"type":"AudioSource","clip":"blip"}]})");
    AudioSource& voice = a.Source("Voice");
    voice.SetLoop(true);
    voice.Play();
    a.game.RunFor(0.5f);
    EXPECT_TRUE(voice.IsPlaying()) << "a 0.1 s clip set to loop keeps going";
    voice.SetLoop(false);
    a.game.RunFor(0.5f);
    EXPECT_TRUE(voice.IsPlaying()) << "a playing loop keeps looping until played again or stopped";
    voice.Play();
    // Twice the length of the blip, so this play, made with the loop flag off, has ended by
    // itself.
    a.game.RunFor(0.2f);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(a.Log(voice), (Lines{"loop on", "play blip", "loop off", "play blip"}));
}

TEST(AudioSource, PlayWithoutAClipIsLoggedAndDoesNothing) {
    AudioGame a;
    a.Load(R"({"name":"Empty","components":[{"type":"AudioSource"}]})");
    AudioSource& source = a.Source("Empty");
    // A missing clip is no error for the caller: Play returns normally, starts no voice and leaves
    // a log message with the object's path.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(a.game.EngineLogMentions("no clip to play on /Empty"));
}

TEST(AudioSource, PlayAndStopAreOperationsForButtonsAndEvents) {
    AudioGame a;
    a.Load(R"({"name":"Door","components":[{"type":"AudioSource","clip":"hum","loop":true}]})");
    AudioSource& door = a.Source("Door");
    const TypeInfo* type = door.Type();
    ASSERT_NE(type, nullptr);
    // Called by name through the type's operation table with an empty argument list, and not
    // through the C++ method, so a renamed or unregistered operation shows up here.
    type->FindOperation("Play")->invoke(door, {});
    EXPECT_TRUE(door.IsPlaying());
    type->FindOperation("Stop")->invoke(door, {});
    EXPECT_FALSE(door.IsPlaying());
}
