// The SDL2_mixer device on SDL's dummy audio driver (CTest sets SDL_AUDIODRIVER=dummy; the tests
// set it too when run by hand): voices play, stop and finish; no device means a silent run.
#include "platform/backend/sdl/SdlAudioDevice.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/sound/PcmBuffer.hpp"
#include "support/Harness.hpp"
#include "support/TempFiles.hpp"

#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

using namespace platform;
using namespace platform::testing;

namespace {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied into a string before setenv runs, because the pointer getenv
        // returns may no longer be valid once the variable is changed.
        if (const char* old = std::getenv(name)) {
            previous = old;
            hadValue = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was unset is not the same as one that was empty, so hadValue, not the
        // text, decides between putting the value back and removing the variable.
        if (hadValue) {
            setenv(name, previous.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name;
    std::string previous;
    bool hadValue = false;
};

// Makes a buffer of a constant non-zero level. The frame count is cut to a whole number before it
// is multiplied by the channels, so the samples always make up complete frames: 0.05 s gives 2205
// frames, the 50 ms count used further down.
std::shared_ptr<const PcmBuffer> Buffer(double seconds) {
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->samples.assign(static_cast<std::size_t>(seconds * kDeviceSampleRate) * PcmBuffer::kChannels, 1000);
    return pcm;
}

VoiceStart Start(VoiceId id, std::shared_ptr<const PcmBuffer> pcm, bool loop) {
    VoiceStart start;
    start.id = id;
    // The length has to be read before the next line moves pcm away and leaves it null.
    start.seconds = pcm->Seconds();
    start.pcm = std::move(pcm);
    start.loop = loop;
    start.clip = "test";
    return start;
}

// Updates the device until the voice ends, up to a generous bound of real time.
bool WaitUntilFinished(AudioDevice& device, VoiceId voice) {
    // 500 rounds of 10 ms allow about five seconds; the loop leaves as soon as the voice has
    // ended.
    for (int i = 0; i < 500 && device.IsPlaying(voice); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The mixer runs on its own thread in real time, and Update is where the device takes in
        // that a voice has ended, so sleeping alone would not be enough.
        device.Update(0.01f);
    }
    // Asked once more because the loop may also have stopped at its bound with the voice still
    // going.
    return !device.IsPlaying(voice);
}

int SilentLines(const std::shared_ptr<MemoryLogSink>& sink) {
    int count = 0;
    for (const std::string& line : sink->Lines(LogChannel::Engine)) {
        count += line == "audio: no device, running silent" ? 1 : 0;
    }
    return count;
}

// What the mixer puts out, collected on the audio thread.
class MixCapture {
public:
    // The mixer calls back through a plain function pointer, so the object's own address travels
    // as the user data. That address must stay good while the hook is set, which is why copying is
    // deleted.
    MixCapture() { Mix_SetPostMix(&MixCapture::Collect, this); }
    // Taking the hook out first keeps the audio thread from calling into the mutex and vector once
    // they are destroyed.
    ~MixCapture() { Mix_SetPostMix(nullptr, nullptr); }
    MixCapture(const MixCapture&) = delete;
    MixCapture& operator=(const MixCapture&) = delete;

    // The left channel of every frame put out so far.
    std::vector<std::int16_t> Left() const {
        // The copy is made under the lock, so the caller can read its result freely while the
        // audio thread goes on appending.
        std::lock_guard lock(mutex);
        return left;
    }

private:
    static void SDLCALL Collect(void* self, Uint8* stream, int length) {
        auto* capture = static_cast<MixCapture*>(self);
        std::lock_guard lock(capture->mutex);
        // The length is in bytes. With two channels, 4096 bytes are 2048 samples, and stepping by
        // the channel count picks 1024 left ones.
        const std::size_t samples = static_cast<std::size_t>(length) / sizeof(std::int16_t);
        for (std::size_t i = 0; i < samples; i += PcmBuffer::kChannels) {
            std::int16_t sample = 0;
            // The stream is a byte pointer, so the sample is copied out rather than read through a
            // cast pointer.
            std::memcpy(&sample, stream + i * sizeof(std::int16_t), sizeof sample);
            capture->left.push_back(sample);
        }
    }

    mutable std::mutex mutex;
    std::vector<std::int16_t> left;
};

// Frame i holds i + 1 on both sides, so every frame is told from silence and from the others.
std::shared_ptr<const PcmBuffer> Counting(int frames) {
    // The values stay distinct and above zero only while frames is at most 32767, the top of a
    // 16-bit sample.
    auto pcm = std::make_shared<PcmBuffer>();
    for (int i = 0; i < frames; ++i) {
        pcm->samples.push_back(static_cast<std::int16_t>(i + 1));
        pcm->samples.push_back(static_cast<std::int16_t>(i + 1));
    }
    return pcm;
}

struct LoggedContext {
    // The sink is attached in the body, when both members exist, so lines logged by a device made
    // afterwards can be read back through sink.
    LoggedContext() : sink(std::make_shared<MemoryLogSink>()) { context.log.SetSink(sink); }
    RunContext context;
    std::shared_ptr<MemoryLogSink> sink;
};

} // namespace

TEST(SdlAudioDevice, PlaysStopsAndFinishesVoicesOnTheDummyDriver) {
    // The variable must be set before the device is made, since SDL picks its driver when audio
    // opens. Being declared first, it is also restored last, after the device has gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LoggedContext run;
    auto device = MakeSdlAudioDevice(run.context, false);
    ASSERT_FALSE(device->IsSilent()) << "the dummy driver opens";
    EXPECT_TRUE(device->NeedsSamples());
    EXPECT_EQ(SilentLines(run.sink), 0);

    device->Play(Start(1, Buffer(0.05), false));
    // Both voices have the same length and start together, so once the one-shot has ended the loop
    // must have come round.
    device->Play(Start(2, Buffer(0.05), true));
    EXPECT_TRUE(device->IsPlaying(1));
    EXPECT_TRUE(WaitUntilFinished(*device, 1)) << "a one-shot ends by itself";
    EXPECT_TRUE(device->IsPlaying(2)) << "a loop goes on past its length";
    device->SetGain(2, 0.0f);
    device->Update(0.01f);
    EXPECT_TRUE(device->IsPlaying(2)) << "a silent voice still plays";
    device->Stop(2);
    EXPECT_FALSE(device->IsPlaying(2));
}

TEST(SdlAudioDevice, MoreVoicesThanChannelsGrowTheMixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LoggedContext run;
    auto device = MakeSdlAudioDevice(run.context, false);
    ASSERT_FALSE(device->IsSilent());
    const auto loop = Buffer(0.1);
    // Forty is far above the 8 channels SDL_mixer allocates by default. The voices loop so that
    // none of them frees a channel by ending, and they share one buffer.
    for (VoiceId id = 1; id <= 40; ++id) {
        device->Play(Start(id, loop, true));
    }
    device->Update(0.01f);
    for (VoiceId id = 1; id <= 40; ++id) {
        EXPECT_TRUE(device->IsPlaying(id)) << id;
    }
}

TEST(SdlAudioDevice, AChannelReusedAfterAOneShotKeepsItsNewVoice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LoggedContext run;
    auto device = MakeSdlAudioDevice(run.context, false);
    ASSERT_FALSE(device->IsSilent());
    // 20 ms of sound against a 300 ms sleep leaves the voice plenty of time to end before the next
    // Play.
    device->Play(Start(1, Buffer(0.02), false));
    // Let the one-shot end on the audio thread, without collecting the report yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    device->Play(Start(2, Buffer(0.1), true)); // takes the freed channel
    device->Update(0.01f);                     // now the stale report arrives
    // The late report is about a channel that voice 2 now holds. It must end voice 1 without
    // taking voice 2 along.
    EXPECT_FALSE(device->IsPlaying(1));
    EXPECT_TRUE(device->IsPlaying(2));
}

// Music whose samples arrive late starts part-way into its buffer: the mixer plays the same buffer
// from there (no copy), a one-shot to its end, a loop then round from its first frame, every pass.
TEST(SdlAudioDevice, AVoiceStartedPartWayPlaysOnFromThereAndALoopComesRoundWhole) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    constexpr int kFrames = 2205; // 50 ms
    // Frame 1500 holds 1501, so that is the first value to be heard, and 705 frames remain up to
    // the end of the buffer.
    constexpr int kFirst = 1500;
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        LoggedContext run;
        auto device = MakeSdlAudioDevice(run.context, false);
        ASSERT_FALSE(device->IsSilent());
        const auto counting = Counting(kFrames);
        std::vector<std::int16_t> heard;
        {
            // The capture starts before Play so that the first frame cannot be missed, and ends
            // with this block, while the device still exists.
            MixCapture capture;
            VoiceStart start = Start(1, counting, loop);
            start.firstFrame = kFirst;
            device->Play(start);
            // Long enough for the tail and two more passes of a loop.
            for (int i = 0; i < 300 && capture.Left().size() < 8u * kFrames; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                device->Update(0.01f);
            }
            heard = capture.Left();
        }
        EXPECT_EQ(device->IsPlaying(1), loop);
        // The mixer puts out silence until the voice starts. No frame of the counting buffer is
        // zero, so the first non-zero sample is the voice's first.
        const auto begin = std::find_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; });
        ASSERT_NE(begin, heard.end()) << "nothing was heard";
        std::vector<std::int16_t> expected;
        for (int i = kFirst; i < kFrames; ++i) {
            expected.push_back(static_cast<std::int16_t>(i + 1));
        }
        // Only a loop gets these two full passes, each from value 1 to 2205. With the tail that
        // makes 705 + 4410 = 5115 samples.
        for (int pass = 0; loop && pass < 2; ++pass) {
            for (int i = 0; i < kFrames; ++i) {
                expected.push_back(static_cast<std::int16_t>(i + 1));
            }
        }
        if (!loop) {
            // A whole buffer length of zeros is expected after the tail, so a one-shot that
            // wrongly came round again would be caught.
            expected.resize(expected.size() + kFrames, 0); // and then silence
        }
        // This has to be an ASSERT: std::equal below reads as many samples from heard as expected
        // holds, and would run past the end of a shorter capture.
        ASSERT_GE(static_cast<std::size_t>(heard.end() - begin), expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), begin))
            << "the frames heard are not the buffer's";
        device->Stop(1);
    }
}

TEST(SdlAudioDevice, NoDeviceOrSilenceAskedRunsSilentWithOneLogLine) {
    struct Case {
        const char* what;
        const char* driver;
        bool silent;
    };
    // Two ways to the same silent device: silence asked for although the driver would open, and a
    // driver name SDL does not know.
    for (const Case& c : {Case{"headless", "dummy", true}, Case{"no such driver", "no-such-driver", false}}) {
        SCOPED_TRACE(c.what);
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        LoggedContext run;
        auto device = MakeSdlAudioDevice(run.context, c.silent);
        EXPECT_TRUE(device->IsSilent());
        EXPECT_FALSE(device->NeedsSamples());
        EXPECT_EQ(run.sink->Lines(LogChannel::Engine),
                  std::vector<std::string>{"audio: no device, running silent"});
        // No samples are attached, so the silent device has only the given length to go by.
        VoiceStart start;
        start.id = 1;
        start.seconds = 0.1;
        device->Play(start);
        // Nothing sleeps here: a silent voice ages by the time passed to Update. After 0.05 + 0.05
        // it has just reached its 0.1 s and still counts as playing; the further 0.06 takes it
        // past the end.
        device->Update(0.05f);
        device->Update(0.05f);
        EXPECT_TRUE(device->IsPlaying(1));
        device->Update(0.06f);
        EXPECT_FALSE(device->IsPlaying(1)) << "a silent voice lasts its length";
    }
}

TEST(SdlAudioDevice, SourcesPlayThroughItInTheEngine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    HarnessOptions options;
    options.readProjectFiles = false;
    Harness game(options);
    AudioModule* module = game.engine->Module<AudioModule>();
    ASSERT_NE(module, nullptr);
    // The device is put in before the scene is loaded, so the source works with the SDL device
    // from the start.
    module->SetDevice(MakeSdlAudioDevice(game.Context(), false));
    ASSERT_FALSE(Audio(game.Context()).Device().IsSilent());
    game.LoadSceneJson(R"({"format":1,"objects":[{"name":"Hero","components":[
        {"type":"AudioSource","clip":"jump","outputGroup":"Sound"}]}]})");
    AudioSource& jump = game.Find<AudioSource>("Hero");
    jump.Play();
    EXPECT_TRUE(jump.IsPlaying());
    // Muting must not be taken for stopping: the source keeps its voice and goes on playing
    // unheard.
    jump.SetMute(true);
    EXPECT_TRUE(jump.IsPlaying());
    jump.SetMute(false);
    // The same five-second bound as in WaitUntilFinished, but whole game frames are run, so the
    // engine itself has to update the device.
    for (int i = 0; i < 500 && jump.IsPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        game.Frame();
    }
    EXPECT_FALSE(jump.IsPlaying()) << "the game's jump sound ends";
}

TEST(SdlAudioDevice, MusicWhoseSamplesArriveLateReachesTheMixerAndRendersAreKeptOnDisk) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // Declared before the harness, so the directory is removed only after the game and its device
    // are gone.
    TempDir cache;
    HarnessOptions options;
    options.readProjectFiles = false;
    Harness game(options);
    AudioModule* module = game.engine->Module<AudioModule>();
    ASSERT_NE(module, nullptr);
    module->SetDevice(MakeSdlAudioDevice(game.Context(), false, cache.Path()));
    AudioSystem& audio = Audio(game.Context());
    ASSERT_FALSE(audio.Device().IsSilent());
    EXPECT_EQ(audio.Clips().DiskCache(), cache.Path()) << "the device names the cache to the clips";

    MusicDef theme;
    theme.bpm = 120;
    Track track;
    track.instrument.voices.emplace_back();
    track.notes.push_back(NoteEvent{0, 4, {60}, 1.0f});
    track.steps = 16;
    theme.tracks.push_back(track);
    audio.Clips().Define("theme", theme);
    // Renders are held back before the scene loads and the music plays; otherwise the samples
    // might be ready at once and the late arrival would not be tested.
    audio.Clips().HoldRenders(true);
    game.LoadSceneJson(R"({"format":1,"objects":[{"name":"Level","components":[
        {"type":"AudioSource","clip":"theme","loop":true}]},{"name":"Hero","components":[
        {"type":"AudioSource","clip":"jump"}]}]})");
    AudioSource& music = game.Find<AudioSource>("Level");
    music.Play();
    // The source already counts as playing while the device has no voice for it yet. Game code
    // sees no difference between the two states.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(audio.Device().IsPlaying(music.Voice())) << "no chunk before the samples";
    // The order matters: release the renders, wait until the samples exist, then run a frame, in
    // which the main loop hands them to the device.
    audio.Clips().HoldRenders(false);
    audio.WaitForRenders();
    game.Frame();
    EXPECT_TRUE(audio.Device().IsPlaying(music.Voice())) << "made into a chunk on the main loop";
    EXPECT_TRUE(music.IsPlaying());
    // Taken before Stop, so that the check below asks about the voice that was playing, whatever
    // the source holds afterwards.
    const VoiceId voice = music.Voice();
    music.Stop();
    EXPECT_FALSE(audio.Device().IsPlaying(voice));

    // Only files ending in .pcm are counted. Play is never called on the Hero's source, so its
    // stored sound does not depend on that call.
    int stored = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cache.Path())) {
        stored += entry.path().extension() == ".pcm" ? 1 : 0;
    }
    EXPECT_EQ(stored, 1) << "the game's jump sound is stored; the theme made in code is not";
}
