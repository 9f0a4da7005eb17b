/*
 * Checks the decibel conversions and the tree of volume groups built on them. A parameter or group
 * write stores a level in dB, and a group's effective gain is the product of the linear gains from
 * that group up to the root. The tests write through SetFloat or SetGroupVolume and read the
 * outcome through GetFloat, EffectiveGain, ChangeCount or a listener. Each test builds its own
 * model, so the tests share no state.
 */
#include "platform/sound/MixerModel.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Decibels, ToLinearGain) {
    struct Case {
        float db;
        float gain;
    };
    const Case cases[] = {{0, 1},       {-6.0206f, 0.5f}, {-20, 0.1f},
                          {-40, 0.01f}, {6.0206f, 2},     {-79.9f, 1.0116e-4f},
                          {-80, 0},     {-100, 0},        {-INFINITY, 0}};
    for (const Case& c : cases) {
        // The tolerance scales with the expected gain. At -79.9 dB it is about 1.1e-8, so a result
        // of 0 would fail there, while the silent rows allow just 1e-9.
        EXPECT_NEAR(DecibelsToGain(c.db), c.gain, c.gain * 1e-4f + 1e-9f) << c.db;
    }
    // Comparisons with not-a-number are false, so a simple "below the floor" test would let it
    // through. It has to come out as silence.
    EXPECT_EQ(DecibelsToGain(std::nanf("")), 0.0f);
}

TEST(Decibels, FromLinearGain) {
    EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_NEAR(GainToDecibels(1), 0, 1e-6f);
    EXPECT_EQ(GainToDecibels(0), kSilentDb);
    EXPECT_EQ(GainToDecibels(-1), kSilentDb);
    // A gain of 1e-9 is -180 dB, far below the floor, and must come back as the floor itself. Zero
    // and negative gains have no logarithm and share that answer.
    EXPECT_EQ(GainToDecibels(1e-9f), kSilentDb);
}

TEST(MixerModel, DefaultTreeAndParameters) {
    const MixerModel mixer = MixerModel::Default();
    const auto master = mixer.FindGroup("Master");
    const auto sound = mixer.FindGroup("Sound");
    const auto music = mixer.FindGroup("Music");
    // Stop here if Master is missing: the parent checks below could otherwise pass by comparing
    // kNoGroup with kNoGroup.
    ASSERT_NE(master, MixerModel::kNoGroup);
    EXPECT_EQ(mixer.Parent(master), MixerModel::kNoGroup);
    EXPECT_EQ(mixer.Parent(sound), master);
    EXPECT_EQ(mixer.Parent(music), master);
    // Comparing whole vectors pins the order of the names as well as their presence.
    EXPECT_EQ(mixer.ParameterNames(),
              (std::vector<std::string>{"MasterVolume", "SoundVolume", "MusicVolume"}));
    for (const char* p : {"MasterVolume", "SoundVolume", "MusicVolume"}) {
        // A starting value no parameter holds shows that GetFloat really writes its output.
        float db = 123;
        EXPECT_TRUE(mixer.GetFloat(p, db));
        EXPECT_EQ(db, 0.0f);
    }
}

TEST(MixerModel, EffectiveGainMultipliesUpToTheRoot) {
    struct Case {
        float master, sound, music;
        float soundGain, musicGain;
    };
    // Gains multiply, so decibels add along the path. In the third row Sound gets 0.5 * 0.5 = 0.25
    // while Music gets Master's 0.5 alone. In the last row a boost of 2 cancels Sound's 0.5 and
    // leaves Music at 2, so gain is not capped at 1.
    const Case cases[] = {
        {0, 0, 0, 1, 1},
        {-6.0206f, 0, 0, 0.5f, 0.5f},
        {-6.0206f, -6.0206f, 0, 0.25f, 0.5f},
        {0, -20, -6.0206f, 0.1f, 0.5f},
        {-80, 0, 0, 0, 0},  // a silent master silences everything
        {0, -100, 0, 0, 1}, // the game's "muted" value
        {6.0206f, -6.0206f, 0, 1, 2},
    };
    for (const Case& c : cases) {
        MixerModel mixer = MixerModel::Default();
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", c.master));
        ASSERT_TRUE(mixer.SetFloat("SoundVolume", c.sound));
        ASSERT_TRUE(mixer.SetFloat("MusicVolume", c.music));
        EXPECT_NEAR(mixer.EffectiveGain("Sound"), c.soundGain, 1e-4f) << c.master << " " << c.sound;
        EXPECT_NEAR(mixer.EffectiveGain("Music"), c.musicGain, 1e-4f) << c.master << " " << c.music;
        // The root has nothing above it, so its effective gain is its own level.
        EXPECT_NEAR(mixer.EffectiveGain("Master"), DecibelsToGain(c.master), 1e-6f);
    }
}

TEST(MixerModel, DeeperTreesMultiplyEveryLevel) {
    MixerModel mixer;
    const auto root = mixer.AddGroup("Root", MixerModel::kNoGroup, -6.0206f);
    const auto a = mixer.AddGroup("A", root, -6.0206f);
    const auto b = mixer.AddGroup("B", a, -20);
    // No volume is passed here. The 0.5 expected below comes from Root alone, so the default has
    // to be 0 dB.
    const auto side = mixer.AddGroup("Side", root);
    EXPECT_NEAR(mixer.EffectiveGain(b), 0.5f * 0.5f * 0.1f, 1e-5f);
    EXPECT_NEAR(mixer.EffectiveGain(side), 0.5f, 1e-5f);
    // Groups that do not exist answer silence, by handle and by name alike, rather than full
    // level.
    EXPECT_EQ(mixer.EffectiveGain(MixerModel::kNoGroup), 0.0f);
    EXPECT_EQ(mixer.EffectiveGain("Nowhere"), 0.0f);
}

TEST(MixerModel, TreeRulesRefuseBadGroups) {
    MixerModel mixer;
    EXPECT_EQ(mixer.AddGroup("Orphan", 3), MixerModel::kNoGroup); // the root has no parent
    const auto root = mixer.AddGroup("Master", MixerModel::kNoGroup);
    // The first group gets index 0. With one group in the tree, the indices 7 and 5 used below
    // name nothing.
    ASSERT_EQ(root, 0);
    EXPECT_EQ(mixer.AddGroup("Second root", MixerModel::kNoGroup), MixerModel::kNoGroup);
    EXPECT_EQ(mixer.AddGroup("Master", root), MixerModel::kNoGroup);
    EXPECT_EQ(mixer.AddGroup("", root), MixerModel::kNoGroup);
    EXPECT_EQ(mixer.AddGroup("Lost", 7), MixerModel::kNoGroup);
    // None of the refused calls may leave a partly added group behind.
    EXPECT_EQ(mixer.GroupCount(), 1);
    EXPECT_FALSE(mixer.ExposeParameter("X", 5));
    EXPECT_TRUE(mixer.ExposeParameter("X", root));
    // A parameter name can be exposed once; repeating it fails even for the same group.
    EXPECT_FALSE(mixer.ExposeParameter("X", root));
}

TEST(MixerModel, UnknownParameterIsRefusedQuietly) {
    MixerModel mixer = MixerModel::Default();
    const auto before = mixer.ChangeCount();
    EXPECT_FALSE(mixer.SetFloat("Volume", -10));
    EXPECT_FALSE(mixer.SetFloat("", -10));
    EXPECT_FALSE(mixer.SetFloat("mastervolume", -10)); // names are case-sensitive
    float db = 42;
    EXPECT_FALSE(mixer.GetFloat("Volume", db));
    // A failed read leaves the caller's variable untouched, so a default set beforehand survives.
    EXPECT_EQ(db, 42.0f);
    EXPECT_EQ(mixer.ChangeCount(), before);
    EXPECT_EQ(mixer.EffectiveGain("Sound"), 1.0f);
}

TEST(MixerModel, ValuesReadBackAsWritten) {
    MixerModel mixer = MixerModel::Default();
    // -100 lies below the silence floor yet reads back as -100. The floor applies when converting
    // to gain, not to the stored level.
    for (const float db : {-100.0f, -80.0f, -12.5f, 0.0f, 20.0f}) {
        ASSERT_TRUE(mixer.SetFloat("MusicVolume", db));
        float back = 0;
        ASSERT_TRUE(mixer.GetFloat("MusicVolume", back));
        EXPECT_EQ(back, db);
    }
    // Above +20 dB is kept at +20; not-a-number is refused and changes nothing.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", 90));
    float back = 0;
    mixer.GetFloat("MusicVolume", back);
    EXPECT_EQ(back, kMaxGroupDb);
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
    mixer.GetFloat("MusicVolume", back);
    EXPECT_EQ(back, kMaxGroupDb);
}

TEST(MixerModel, ChangesAreCountedAndAnnouncedOnlyWhenSomethingChanged) {
    MixerModel mixer = MixerModel::Default();
    int calls = 0;
    const int id = mixer.AddListener([&] { ++calls; });
    // Counts are compared with this baseline, since building the default tree may already have
    // moved the counter.
    const auto start = mixer.ChangeCount();

    mixer.SetFloat("SoundVolume", -10);
    EXPECT_EQ(mixer.ChangeCount(), start + 1);
    EXPECT_EQ(calls, 1);

    mixer.SetFloat("SoundVolume", -10); // the same value again
    mixer.SetFloat("Nope", -3);
    mixer.SetGroupVolume(MixerModel::kNoGroup, -3);
    EXPECT_EQ(mixer.ChangeCount(), start + 1);
    EXPECT_EQ(calls, 1);

    // Writing by group follows the same rule as writing by parameter: one real change gives one
    // count and one call.
    mixer.SetGroupVolume(mixer.FindGroup("Master"), -3);
    EXPECT_EQ(mixer.ChangeCount(), start + 2);
    EXPECT_EQ(calls, 2);

    mixer.RemoveListener(id);
    mixer.SetFloat("MusicVolume", -1);
    // The counter goes on without listeners, so code that polls it still sees the change.
    EXPECT_EQ(mixer.ChangeCount(), start + 3);
    EXPECT_EQ(calls, 2);
}

TEST(MixerModel, ListenerMayRemoveItselfWhileCalled) {
    MixerModel mixer = MixerModel::Default();
    int calls = 0;
    // Declared before the lambda, which captures it by reference and reads it when called, after
    // AddListener has returned and filled it in.
    int id = 0;
    id = mixer.AddListener([&] {
        ++calls;
        mixer.RemoveListener(id);
    });
    mixer.SetFloat("MasterVolume", -1);
    // A different value, so that a listener still registered would be called again and make the
    // count 2.
    mixer.SetFloat("MasterVolume", -2);
    EXPECT_EQ(calls, 1);
}

} // namespace
