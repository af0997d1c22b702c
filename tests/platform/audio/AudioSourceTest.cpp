// Audio sources on the recording device: plays with their frames, real-time lengths, pause and loop.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// Plays clips through audio sources and reads the results back from the recording device, which
// logs each play and answers for each voice. Source() puts a clip on a new object without starting
// it; the tests then play, pause or destroy it and step the harness by 1/60 s frames. Sound
// lengths are therefore checked to the frame, with 0.5 s being 30 frames. The current device is
// reached through a static call, so a harness has to be alive whenever it is asked.
AudioClipRef Clip(const std::string& name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->lengthSeconds = seconds;
    return c;
}

// The cast to a reference throws std::bad_cast if the current device is not the recording one, so
// a wrong setup ends the test at once.
RecordingAudioDevice& Device() { return dynamic_cast<RecordingAudioDevice&>(AudioDevice::Current()); }

// The clip is set only after the component has been added to an active object, which is why
// nothing plays until the caller asks.
AudioSource* Source(AudioClipRef clip, bool loop = false) {
    auto* s = GameObject::Create("AudioManageObj")->AddComponent<AudioSource>();
    s->SetClip(std::move(clip));
    s->SetLoop(loop);
    return s;
}
} // namespace

TEST(AudioSourceTest, APlayIsRecordedWithItsFrameAndLastsTheClipLength) {
    testsupport::GameHarness game;
    AudioSource* s = Source(Clip("velmorasoundbutton", 0.5f));
    EXPECT_TRUE(Device().plays().empty());  // a clip set after creation does not start by itself
    game.RunFrames(3);
    s->Play();
    // The volume is changed after the play began and must still reach the voice already sounding.
    s->SetVolume(0.3f);
    ASSERT_EQ(Device().plays().size(), 1u);
    EXPECT_EQ(Device().plays()[0].clip, "velmorasoundbutton");
    EXPECT_EQ(Device().plays()[0].frame, 3);
    EXPECT_FLOAT_EQ(Device().VolumeOf(s->voice()), 0.3f);
    // The clip lasts 30 frames: after 29 it still plays at 29/60 s, and one more frame ends it and
    // puts the time back to 0.
    game.RunFrames(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29.0f / 60, 1e-4f);
    game.RunFrames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    // Real time, not game time: a slowed game does not stretch a sound.
    Clock::SetTimeScale(0.25f);
    s->Play();
    // If game time counted, a quarter speed would stretch the half second to 120 frames; 30 must
    // be enough.
    game.RunFrames(30);
    EXPECT_FALSE(s->isPlaying());
}

// The second play restarts the one-second clip. It is paused after 30 frames, so exactly 30 are
// left when it goes on.
TEST(AudioSourceTest, PlayRestartsAndPauseHoldsTheRemainder) {
    testsupport::GameHarness game;
    AudioSource* s = Source(Clip("music", 1.0f));
    s->Play();
    game.RunFrames(30);
    s->Play();  // from the start again, on a new voice
    const int voice = s->voice();
    EXPECT_EQ(Device().plays().size(), 2u);
    // Voice 1 is the first play's voice on this fresh device; the restart must have silenced it.
    EXPECT_FALSE(Device().IsPlaying(1));
    game.RunFrames(30);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Ten seconds of pause, far longer than the clip, must not use up the half second that
    // remains.
    game.RunFrames(600);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->UnPause();
    // Going on keeps the voice that was paused, so a number stored before the pause still points
    // to this sound.
    EXPECT_EQ(s->voice(), voice);
    game.RunFrames(29);
    EXPECT_TRUE(s->isPlaying());
    game.RunFrames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Device().plays().size(), 2u);  // pausing is not a new play
}

TEST(AudioSourceTest, LoopsUntilStoppedAndStopsWithItsObject) {
    testsupport::GameHarness game;
    AudioSource* bg = Source(Clip("bg_music_level", 0.5f), true);
    bg->Play();
    EXPECT_TRUE(Device().plays()[0].loop);
    game.RunFrames(100);
    EXPECT_TRUE(bg->isPlaying());
    // 100 frames are about 1.667 s; less three whole passes of 0.5 s, the position is about 0.167
    // s.
    EXPECT_NEAR(bg->time(), 100.0f / 60 - 1.5f, 1e-3f);
    const int voice = bg->voice();
    // Deactivating the object must silence even a looping sound at once, with no frame run in
    // between.
    bg->gameObject().SetActive(false);
    EXPECT_FALSE(Device().IsPlaying(voice));

    AudioSource* fx = Source(Clip("fx", 5));
    fx->Play();
    const int fxVoice = fx->voice();
    // The delayed destruction comes after 60 frames, so the voice is cut off with about 4 s of the
    // clip left.
    GameObject::Destroy(&fx->gameObject(), 1.0f);
    game.RunFrames(59);
    EXPECT_TRUE(Device().IsPlaying(fxVoice));
    game.RunFrames(1);
    EXPECT_FALSE(Device().IsPlaying(fxVoice));
}

TEST(AudioSourceTest, PlayOnAwakeAndMissingClips) {
    testsupport::GameHarness game;
    auto* go = GameObject::Create("panel");
    // Inactive while the component is added, so waking waits for the activation below. By then the
    // clip is in place and starts by itself.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(Clip("open", 1));
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->SetClip(Clip("other", 1));  // a new clip stops the old one
    EXPECT_FALSE(s->isPlaying());

    auto* empty = GameObject::Create("silent")->AddComponent<AudioSource>();
    // With no clip set, all three calls must pass without an error and without recording a play.
    empty->Play();
    empty->Pause();
    empty->UnPause();
    EXPECT_FALSE(empty->isPlaying());
    // The one play is "open": neither the replacing clip nor the empty source added another.
    EXPECT_EQ(Device().plays().size(), 1u);
}

TEST(AudioSourceTest, EveryTestStartsWithAFreshRecordingDevice) {
    {
        // The inner block ends the first harness before the second is made, so the two never share
        // a lifetime.
        testsupport::GameHarness game;
        Source(Clip("a", 1))->Play();
        EXPECT_EQ(Device().plays().size(), 1u);
    }
    testsupport::GameHarness game;
    EXPECT_TRUE(Device().plays().empty());
}
