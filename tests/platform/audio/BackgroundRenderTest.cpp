// Clips render on background threads: a clip is rendered once however often it is asked for, and
// a piece of music played before its samples are ready plays anyway, timed like on a silent device
// and heard from where it would have got to.
#include "AudioFixture.hpp"

#include <thread>

using namespace platform;
using namespace platform::testing;

namespace {

// One note held for the whole 2 s bar, once.
MusicDef Jingle() {
    MusicDef music = Theme();
    music.loop = false;
    music.tracks[0].notes = {NoteEvent{0, 16, {60}, 1.0f}};
    return music;
}

} // namespace

TEST(BackgroundRender, AClipAskedForManyTimesRendersOnce) {
    AudioGame a(true);
    ClipLibrary& clips = a.System().Clips();
    a.Load(R"({"name":"A","components":[{"type":"AudioSource","clip":"theme_a","loop":true}]},
              {"name":"B","components":[{"type":"AudioSource","clip":"theme_a","playOnEnable":true}]})");
    a.Source("A").Play();
    a.System().WaitForRenders();
    a.game.Frame();
    EXPECT_EQ(clips.Counts().synthesised, 1) << "two sources and two plays of one clip";

    // Asked for at once from several threads: still one render, one buffer.
    const AudioClip theme = clips.Get("theme_b", a.game.Context().Assets());
    std::vector<std::shared_ptr<const PcmBuffer>> got(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < got.size(); ++i) {
        threads.emplace_back([&, i] { got[i] = clips.Pcm(theme, 1, kDeviceSampleRate); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(clips.Counts().synthesised, 2);
    for (const auto& pcm : got) {
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm, got.front());
    }
}

TEST(BackgroundRender, MusicPlayedBeforeItsSamplesStartsWhereItWouldHaveGotTo) {
    AudioGame a(true);
    ClipLibrary& clips = a.System().Clips();
    clips.HoldRenders(true);
    a.Load(R"({"name":"Level","components":[{"type":"AudioSource","clip":"theme_a","loop":true}]})");
    AudioSource& music = a.Source("Level");
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(a.System().WaitingCount(), 1u);
    EXPECT_EQ(a.Recorder().FindVoice(music.Voice()), nullptr) << "nothing reached the device yet";
    EXPECT_EQ(a.Log(music), Lines{"play theme_a"}) << "the play is logged when asked for";

    for (int i = 0; i < 3; ++i) {
        a.game.Frame(0.25f); // the first frame's delta had passed before the play
        EXPECT_TRUE(music.IsPlaying());
    }
    clips.HoldRenders(false);
    a.System().WaitForRenders();
    a.game.Frame(0.25f); // 0.75 s since the play: the samples arrive
    EXPECT_EQ(a.System().WaitingCount(), 0u);
    const TimedVoice* voice = a.Recorder().FindVoice(music.Voice());
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(voice->start.pcm, nullptr);
    const auto base = clips.Pcm(music.clip, 1, kDeviceSampleRate);
    EXPECT_EQ(voice->start.pcm, base) << "the rendered samples themselves, shared";
    EXPECT_EQ(voice->start.pcm->samples.data(), base->samples.data()) << "not a copy";
    EXPECT_EQ(voice->start.firstFrame, static_cast<std::size_t>(0.75 * kDeviceSampleRate));
    EXPECT_DOUBLE_EQ(voice->start.seconds, base->Seconds()) << "the loop keeps its whole cycle";
    EXPECT_TRUE(voice->start.loop);
    a.game.Frame(5.0f);
    EXPECT_TRUE(music.IsPlaying()) << "a loop goes on";
}

TEST(BackgroundRender, WaitingMusicIsTimedLikeOnASilentDevice) {
    // The same frames on a device that only times clips, and on one that needs samples whose
    // render arrives late (or never while it should still be heard).
    const float deltas[] = {0.1f, 0.4f, 0.4f, 0.4f, 0.4f, 0.3f, 0.3f, 0.3f, 0.2f, 0.2f, 0.5f};
    auto run = [&deltas](bool rendering, int arriveAfter) {
        AudioGame a(rendering);
        a.System().Clips().Define("jingle", Jingle());
        a.System().Clips().HoldRenders(rendering);
        a.Load(R"({"name":"Level","components":[{"type":"AudioSource","clip":"jingle"}]})");
        AudioSource& music = a.Source("Level");
        music.Play();
        std::vector<bool> playing;
        for (int i = 0; i < static_cast<int>(std::size(deltas)); ++i) {
            if (rendering && i == arriveAfter) {
                a.System().Clips().HoldRenders(false);
                a.System().WaitForRenders();
            }
            a.game.Frame(deltas[i]);
            playing.push_back(music.IsPlaying());
        }
        return playing;
    };
    const std::vector<bool> timed = run(false, 0);

    ASSERT_NE(std::count(timed.begin(), timed.end(), true), 0);
    ASSERT_NE(std::count(timed.begin(), timed.end(), false), 0) << "the jingle ends within the frames";
    for (int arriveAfter : {0, 1, 3, 5, 100}) {
        SCOPED_TRACE(::testing::Message() << "samples arrive at frame " << arriveAfter);
        EXPECT_EQ(run(true, arriveAfter), timed);
    }
}

TEST(BackgroundRender, AWaitingVoiceKeepsWhatItWasTold) {
    AudioGame a(true);
    ClipLibrary& clips = a.System().Clips();
    clips.HoldRenders(true);
    a.Load(R"({"name":"A","components":[{"type":"AudioSource","clip":"theme_a","loop":true}]},
              {"name":"B","components":[{"type":"AudioSource","clip":"theme_b","loop":true}]})");
    AudioSource& quiet = a.Source("A");
    AudioSource& stopped = a.Source("B");
    quiet.Play();
    stopped.Play();
    quiet.SetVolume(0.5f);
    stopped.Stop();
    EXPECT_FALSE(stopped.IsPlaying());
    clips.HoldRenders(false);
    a.System().WaitForRenders();
    a.game.Frame();
    const TimedVoice* voice = a.Recorder().FindVoice(quiet.Voice());
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->gain, 0.5f * a.Mix().EffectiveGain(a.Mix().Root()));
    EXPECT_EQ(a.Recorder().PlayingCount("theme_b"), 0) << "a stopped voice never reaches the device";
    EXPECT_FALSE(stopped.IsPlaying());
}

// A piece of music holds megabytes: it is kept while a voice plays it or waits for it, and let go
// once nothing does; played again, it is made again and starts as before. Effects are kept.
TEST(BackgroundRender, MusicThatNothingPlaysIsLetGoAndMadeAgainWhenPlayed) {
    AudioGame a(true);
    ClipLibrary& clips = a.System().Clips();
    a.Load(R"({"name":"Level","components":[{"type":"AudioSource","clip":"theme_a","loop":true}]},
              {"name":"Boss","components":[{"type":"AudioSource","clip":"theme_b","loop":true}]},
              {"name":"Beep","components":[{"type":"AudioSource","clip":"beep"}]})");
    AudioSource& level = a.Source("Level");
    AudioSource& boss = a.Source("Boss");
    a.Source("Beep").Play();
    level.Play();
    a.System().WaitForRenders();
    a.game.Frame(0.5f);
    EXPECT_EQ(clips.Counts().synthesised, 3) << "all three prepared when their sources were made";
    EXPECT_EQ(clips.RenderedCount(), 2u) << "the boss music, prepared but not played, went";
    ASSERT_NE(a.Recorder().FindVoice(level.Voice()), nullptr);
    const std::vector<std::int16_t> heard = a.Recorder().FindVoice(level.Voice())->start.pcm->samples;

    // Waiting for its render, the boss music is kept for the voice that waits.
    clips.HoldRenders(true);
    boss.Play();
    a.game.Frame(0.25f);
    clips.HoldRenders(false);
    a.System().WaitForRenders();
    a.game.Frame(0.25f);
    EXPECT_EQ(a.System().WaitingCount(), 0u);
    const TimedVoice* bossVoice = a.Recorder().FindVoice(boss.Voice());
    ASSERT_NE(bossVoice, nullptr);
    ASSERT_NE(bossVoice->start.pcm, nullptr);
    EXPECT_EQ(bossVoice->start.firstFrame, static_cast<std::size_t>(0.25 * kDeviceSampleRate));
    EXPECT_EQ(clips.Counts().synthesised, 4) << "made again for its play";

    level.Stop();
    a.game.Frame(0.1f);
    EXPECT_EQ(clips.RenderedCount(), 2u) << "the beep and the playing boss music are left";

    level.Play();
    a.System().WaitForRenders();
    a.game.Frame(0.1f);
    const TimedVoice* again = a.Recorder().FindVoice(level.Voice());
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->start.pcm, nullptr);
    EXPECT_EQ(again->start.pcm->samples, heard) << "the same music as before";
    EXPECT_EQ(clips.Counts().synthesised, 5);
    a.Source("Beep").Play();
    EXPECT_EQ(clips.Counts().synthesised, 5) << "the effect was kept";
}

TEST(BackgroundRender, AnEffectPlayedBeforeItsSamplesWaitsForThem) {
    AudioGame a(true);
    a.System().Clips().HoldRenders(true);
    a.Load(R"({"name":"Hero","components":[{"type":"AudioSource","clip":"beep","pitch":2}]})");
    AudioSource& beep = a.Source("Hero");
    beep.Play();
    EXPECT_EQ(a.System().WaitingCount(), 0u);
    const TimedVoice* voice = a.Recorder().FindVoice(beep.Voice());
    ASSERT_NE(voice, nullptr) << "heard at once";
    ASSERT_NE(voice->start.pcm, nullptr);
    EXPECT_EQ(voice->start.pcm->Frames(), static_cast<std::size_t>(0.25 * kDeviceSampleRate));
}
