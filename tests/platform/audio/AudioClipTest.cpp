/*
 * Checks how long clips last, how pitch variants are made and shared, and how scene data with a
 * bad clip name is turned down. Lengths are worked out from the definition and then set against
 * the samples that ClipLibrary renders, so the two paths have to agree. RenderedCount tells
 * whether samples exist yet, which makes the order of calls matter: asking for Pcm renders.
 */
#include "AudioFixture.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/sound/Sequencer.hpp"
#include "platform/sound/Synth.hpp"

#include <cmath>

using namespace platform;
using namespace platform::testing;

TEST(AudioClip, LengthComesFromTheDefinitionWithoutRendering) {
    AudioGame a; // the recorder only times clips
    a.Load(R"({"name":"Hero","components":[{"type":"AudioSource","clip":"jump"}]},
              {"name":"Level","components":[{"type":"AudioSource","clip":"theme_a","loop":true}]})");
    const AudioClip jump = a.Source("Hero").clip;
    const AudioClip theme = a.Source("Level").clip;
    EXPECT_EQ(jump.Name(), "jump");
    EXPECT_FALSE(jump.IsMusic());
    EXPECT_TRUE(theme.IsMusic());
    EXPECT_FLOAT_EQ(theme.Length(), 2.0f) << "16 sixteenths at 120 bpm";
    // Has to come before the Pcm call below, which renders.
    EXPECT_EQ(a.System().Clips().RenderedCount(), 0u);

    // The game's own jump sound: the length agrees with what the synthesiser renders.
    const auto pcm = a.System().Clips().Pcm(jump, 1, kDeviceSampleRate);
    EXPECT_GT(jump.Length(), 0.0f);
    // Samples come in whole frames, so the two may differ by up to one of them.
    EXPECT_NEAR(jump.LengthPrecise(), pcm->Seconds(), 1.0 / kDeviceSampleRate);
}

TEST(AudioClip, TimedLengthsOfPitchVariantsMatchTheirRenders) {
    AudioGame a;
    ClipLibrary& clips = a.System().Clips();
    const AudioClip beep = clips.Get("beep", a.game.Context().Assets());
    const AudioClip theme = clips.Get("theme_a", a.game.Context().Assets());
    for (const AudioClip& clip : {beep, theme}) {
        // The list runs from 0 to 20 so that the timing and the render must treat extreme pitches
        // alike; equality is exact, with no frame of tolerance.
        for (float pitch : {0.5f, 1.0f, 1.25f, 2.0f, 3.0f, 0.0f, 20.0f}) {
            SCOPED_TRACE(::testing::Message() << clip.Name() << " at pitch " << pitch);
            const auto pcm = clips.Pcm(clip, pitch, kDeviceSampleRate);
            EXPECT_EQ(ClipLibrary::VariantSeconds(clip, pitch, kDeviceSampleRate), pcm->Seconds());
        }
    }
}

TEST(AudioClip, APitchOtherThanOnePlaysACachedVariant) {
    AudioGame a(true); // renders like a real device
    a.Load(R"({"name":"Hero","components":[{"type":"AudioSource","clip":"beep"}]})");
    AudioSource& source = a.Source("Hero");
    EXPECT_EQ(a.System().Clips().RenderedCount(), 1u)
        << "the scene's clip is rendered when the source is made";
    const auto base = a.System().Clips().Pcm(source.clip, 1, kDeviceSampleRate);

    source.Play(source.clip, 2.0f);
    const TimedVoice* up = a.Recorder().FindVoice(source.Voice());
    ASSERT_NE(up, nullptr);
    ASSERT_NE(up->start.pcm, nullptr);
    // Twice the pitch plays in half the time: 0.5 s of beep becomes 0.25 s.
    EXPECT_EQ(up->start.pcm->Frames(), base->Frames() / 2);
    EXPECT_NE(up->start.pcm, base);
    const auto variant = up->start.pcm;

    // Play without arguments stays at pitch 2. It starts a new voice, so the recorder is asked
    // again by the source's current voice.
    source.Play();
    EXPECT_EQ(a.Recorder().FindVoice(source.Voice())->start.pcm, variant) << "the variant is made once";
    source.Play(source.clip, 1.0f);
    EXPECT_EQ(a.Recorder().FindVoice(source.Voice())->start.pcm, base);
    EXPECT_EQ(a.System().Clips().RenderedCount(), 2u);
}

TEST(AudioClip, SceneClipsRefuseBadNamesAndFiles) {
    struct Case {
        // JSON text put into the scene as it stands, quotes included, which lets one case pass a
        // number.
        const char* clip;
        const char* mentions;
    };
    const Case cases[] = {
        {R"("nosuch")", "sounds/nosuch.json: cannot be read"},
        {R"("mixer")", "sounds/mixer.json: kind: expected \"effect\" or \"music\""},
        {R"("../project")", "a clip is named by its path under sounds/"},
        {"3", "expected a sound name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        AudioGame a;
        try {
            a.Load(std::string(R"({"name":"Hero","components":[{"type":"AudioSource","clip":)") + c.clip +
                   "}]}");
            // Does not leave the loop, so the remaining cases still run.
            ADD_FAILURE() << "the scene loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("field"), std::string::npos) << "names the field";
        }
    }
}

TEST(AudioClip, ClipsOfOneNameShareOneDefinition) {
    AudioGame a;
    a.Load(R"({"name":"A","components":[{"type":"AudioSource","clip":"jump"}]},
              {"name":"B","components":[{"type":"AudioSource","clip":"jump"}]})");
    EXPECT_EQ(a.Source("A").clip, a.Source("B").clip);
    // A clip loaded by name outside the scene must equal the ones the sources got.
    EXPECT_EQ(a.Source("A").clip, LoadClip(a.game.Context(), "jump"));
}
