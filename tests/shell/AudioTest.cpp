// Music and effects on the recording audio device, with tiny WAV clips in a temporary assets folder:
// the switches, the fade-in, track changes, tag stripping, reusable and one-shot sources, the one-shot
// limit per second and clips that appear later.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/core/SceneManager.h"
#include "shell/AudioManage.h"
#include "support/GameHarness.h"
#include "support/SoundFiles.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// A silent mono 8-bit WAV of the given length at 1000 samples per second.
std::string Wav(float seconds) { return testsupport::WavBytes(1000, 1, 8, uint32_t(seconds * 1000), '\x80'); }

// The full clip name as PlayM takes it. WriteClip takes the part after "velmorasound" and adds
// that prefix itself, so its argument for the same clip is plain "bg_music_level".
constexpr const char* kLevelMusic = "velmorasoundbg_music_level";

// The harness is a member, so it exists before SetUp points the assets root at the new folder, and
// it is destroyed only after TearDown has deleted that folder. Each test therefore starts with no
// sources, queues or recorded plays of its own making.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep tests that run at the same time in separate
        // folders. The remove_all below clears what an earlier process with the same id may have
        // left.
        root = fs::temp_directory_path() / ("shell-audio-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        engine::Resources::SetAssetsRoot(root.string());
        // The lengths matter to the tests: 0.25 s of "hvhit" is over within a 0.3 s run, while 0.5
        // s of "button" still sounds a few frames after its start. "good" and "great" are left out
        // on purpose, as the missing-clip test writes them itself.
        for (const char* music : {"bg_music_level", "bg_music_game0", "bg_music_game1"}) WriteClip(music, 2.0f);
        WriteClip("button", 0.5f);
        WriteClip("hvhit", 0.25f);
        WriteClip("tnt1", 0.25f);
    }
    void TearDown() override { fs::remove_all(root); }

    // The stream is a temporary, so the file is flushed and closed at the end of that statement
    // and is complete before a play looks for it.
    void WriteClip(const std::string& file, float seconds) {
        const fs::path p = root / "sounds" / "velmorasd" / ("velmorasound" + file + ".wav");
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << Wav(seconds);
    }
    // The cast is to a reference, so a current device of another kind throws std::bad_cast and
    // fails the test at once.
    static engine::RecordingAudioDevice& Device() {
        return dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Current());
    }
    // Clip paths in the order they were started, one entry for each start, so a restart of the
    // same clip appears again.
    static std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const auto& p : Device().plays()) out.push_back(p.clip);
        return out;
    }
    static std::string Path(const std::string& file) { return "velmorasd/velmorasound" + file; }
    // Reads through the music source, so a track must have been started before it is called.
    static float Volume() { return AudioManage::audioBgAS->volume(); }

    testsupport::GameHarness game;
    fs::path root;
};

} // namespace

// ---- music

TEST_F(AudioTest, FirstMusicMakesThePersistentAudioObjectAndFadesInTwiceAsFast) {
    AudioManage::PlayM(kLevelMusic, true);
    ASSERT_TRUE(AudioManage::musicGame);
    EXPECT_EQ(AudioManage::musicGame->name(), "AudioManageObj");
    EXPECT_TRUE(AudioManage::musicGame->survivesSceneLoad());
    engine::AudioSource& music = *AudioManage::audioBgAS;
    EXPECT_EQ(Played(), std::vector<std::string>{Path("bg_music_level")});
    EXPECT_TRUE(Device().plays()[0].loop);
    EXPECT_TRUE(music.isPlaying());
    // A new track runs two fades together: 0.1 at once, 0.3 after one step.
    EXPECT_NEAR(Volume(), 0.1f, 1e-5f);
    // 0.05 s is too short for a fade step, so the volume stays. The next 0.1 s brings the total to
    // 0.15 s and passes one step, where both fades add 0.1: 0.1 + 2 x 0.1 = 0.3.
    game.RunFor(0.05f);
    EXPECT_NEAR(Volume(), 0.1f, 1e-5f);
    game.RunFor(0.1f);
    EXPECT_NEAR(Volume(), 0.3f, 1e-5f);
    // Several more steps would have passed by now, so an unchanged 0.3 shows that the fade has a
    // ceiling.
    game.RunFor(0.5f);
    EXPECT_NEAR(Volume(), 0.3f, 1e-5f);
    EXPECT_NEAR(Device().VolumeOf(music.voice()), 0.3f, 1e-5f);

    // The new scene builds nothing, so a source that still plays afterwards can only be the one
    // that survived the load.
    engine::SceneManager::Register("AudioTestEmpty", [] {});
    engine::SceneManager::LoadSceneNow("AudioTestEmpty");
    game.RunFrames(2);
    ASSERT_TRUE(AudioManage::audioBgAS);
    EXPECT_TRUE(AudioManage::audioBgAS->isPlaying());
}

TEST_F(AudioTest, TheSameTrackRestartsWithOneFadeAndANewTrackSwapsTheClip) {
    AudioManage::PlayM(kLevelMusic, true);
    // Long enough for the first fade to reach 0.3, which makes the drop back to 0.1 on the restart
    // visible.
    game.RunFor(1.0f);
    const engine::AudioClipRef clip = AudioManage::audioBgAS->clip();

    AudioManage::PlayM(kLevelMusic, true);
    EXPECT_EQ(AudioManage::audioBgAS->clip(), clip);
    EXPECT_TRUE(AudioManage::audioBgAS->loop());
    EXPECT_EQ(Device().plays().size(), 2u);  // from the start again
    // Each value is checked before the clock moves on, so these are the volumes at about 0, 0.1,
    // 0.2 and 0.3 s. A single fade needs two steps to reach 0.3, and the repeated 0.3 checks that
    // it stops there.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.3f};
    for (float v : expected) {
        EXPECT_NEAR(Volume(), v, 1e-5f);
        game.RunFor(0.1f);
    }

    AudioManage::PlayM("velmorasoundbg_music_game0", false);
    EXPECT_EQ(Played().back(), Path("bg_music_game0"));
    EXPECT_NE(AudioManage::audioBgAS->clip(), clip);
    // The track loops although PlayM was given false this time.
    EXPECT_TRUE(Device().plays().back().loop);
    EXPECT_NEAR(Volume(), 0.1f, 1e-5f);
    game.RunFor(0.15f);
    EXPECT_NEAR(Volume(), 0.3f, 1e-5f);
}

TEST_F(AudioTest, MusicOffRemembersTheTrackAndPausesUntilTurnedOnAgain) {
    // Off before anything played: nothing is made, but the name is kept.
    AudioManage::orMusic(false);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt(AudioManage::kMusicKey, -1), 0);
    AudioManage::PlayM(kLevelMusic, true);
    EXPECT_FALSE(AudioManage::musicGame);
    EXPECT_EQ(AudioManage::currentMg, kLevelMusic);
    AudioManage::StopAllMg();  // no source yet: nothing

    AudioManage::orMusic(true);
    // No name is passed here: the track that starts is the one PlayM kept in currentMg while music
    // was off.
    AudioManage::PlayCurrentMg();
    EXPECT_EQ(Played(), std::vector<std::string>{Path("bg_music_level")});
    game.RunFor(0.5f);

    // Off while playing: a new track is remembered and the music pauses.
    AudioManage::orMusic(false);
    AudioManage::StopAllMg();
    EXPECT_TRUE(AudioManage::audioBgAS->isPaused());
    AudioManage::PlayCurrentMg();
    AudioManage::PlayM("velmorasoundbg_music_game1", true);
    EXPECT_EQ(AudioManage::currentMg, "velmorasoundbg_music_game1");
    // Still the single play from before the switch went off: neither call above started anything,
    // though PlayM did replace the remembered name.
    EXPECT_EQ(Device().plays().size(), 1u);
    EXPECT_TRUE(AudioManage::audioBgAS->isPaused());

    AudioManage::orMusic(true);
    AudioManage::PlayCurrentMg();
    EXPECT_EQ(Played().back(), Path("bg_music_game1"));
    EXPECT_TRUE(AudioManage::audioBgAS->isPlaying());
}

TEST_F(AudioTest, SwitchesAreOnOnlyWhenTheStoredValueIsOne) {
    EXPECT_TRUE(AudioManage::orMusic());  // nothing stored
    EXPECT_TRUE(AudioManage::orMusicEffect());
    // 2 and -1 are there to show that the stored value is compared with 1, so another non-zero
    // value counts as off.
    for (int stored : {1, 0, 2, -1}) {
        engine::Prefs::SetInt(AudioManage::kMusicKey, stored);
        engine::Prefs::SetInt(AudioManage::kEffectKey, stored);
        EXPECT_EQ(AudioManage::orMusic(), stored == 1) << stored;
        EXPECT_EQ(AudioManage::orMusicEffect(), stored == 1) << stored;
    }
    AudioManage::orMusicEffect(true);
    EXPECT_EQ(engine::Prefs::GetInt(AudioManage::kEffectKey), 1);
}

TEST_F(AudioTest, MapAndBoardMusicFollowTheSelectedLevel) {
    AudioManage::BG_PlayLevel();
    EXPECT_EQ(Played().back(), Path("bg_music_level"));
    // Odd levels get game1 and even ones game0. The cases alternate, so the last clip played has
    // to change each time and a call that plays nothing would fail.
    const std::pair<int, const char*> cases[] = {{1, "bg_music_game1"}, {2, "bg_music_game0"}, {7, "bg_music_game1"},
                                                 {40, "bg_music_game0"}};
    for (auto [level, music] : cases) {
        // The level has to be selected first, since BG_PlayGame takes no argument and goes by the
        // selection.
        UserData::DB_SelectLevel(level);
        AudioManage::BG_PlayGame();
        EXPECT_EQ(Played().back(), Path(music)) << level;
    }
}

// ---- effects

TEST_F(AudioTest, EffectNamesLoseTheirTagsButMusicNamesKeepThem) {
    for (const char* name : {"button", "quoltbutton", "butquoltton", "velmorasoundbutton", "quoltvelmorasoundbutton",
                             "velmorasoundquoltbutton"})
        AudioManage::Play2DME(name);
    AudioManage::PlayME("quoltbutton");
    AudioManage::Bt();
    // Six spellings through Play2DME, one PlayME and one Bt make eight starts of the same clip.
    // They share one entry in the map below because its key is the name after stripping.
    EXPECT_EQ(Played(), std::vector<std::string>(8, Path("button")));
    EXPECT_EQ(AudioManage::catAudioSourceMEP.size(), 1u);
    ASSERT_NE(AudioManage::Play3DME("quolthvhit"), nullptr);
    EXPECT_EQ(Played().back(), Path("hvhit"));

    AudioManage::PlayM("quoltbg_music_level", true);  // no such row: silent
    EXPECT_EQ(AudioManage::currentMg, "quoltbg_music_level");
    // Eight button starts and one "hvhit" make nine, so the tagged music name added none.
    EXPECT_EQ(Device().plays().size(), 9u);
}

TEST_F(AudioTest, TheReusableSourceRestartsWhileOneShotsOverlapAndLeaveAfterTheirClip) {
    AudioManage::Play2DME("button");
    // The voice is noted now because the second play gets another one, and the old one must be
    // seen to have stopped.
    const int firstVoice = AudioManage::catAudioSourceMEP.at("velmorasoundbutton")->voice();
    // Five frames are far shorter than the clip, so only the restart can have ended the first
    // voice.
    game.RunFrames(5);
    AudioManage::Play2DME("button");
    EXPECT_EQ(Device().plays().size(), 2u);
    EXPECT_FALSE(Device().IsPlaying(firstVoice));
    EXPECT_TRUE(AudioManage::catAudioSourceMEP.at("velmorasoundbutton")->isPlaying());
    EXPECT_EQ(AudioManage::musicGame->ChildCount(), 0);  // reusable sources sit on the audio object

    std::vector<engine::AudioSource*> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(AudioManage::Play3DME("hvhit"));
    // Each one-shot sits on a child object of its own, which is what lets them overlap.
    ASSERT_EQ(AudioManage::musicGame->ChildCount(), 3);
    for (auto* s : shots) {
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(s->gameObject().name(), "velmorasoundhvhit");
    }
    game.RunFor(0.3f);
    EXPECT_EQ(AudioManage::musicGame->ChildCount(), 0);
}

TEST_F(AudioTest, AOneShotClipStartsAtMostEightTimesInOneSecond) {
    const int64_t second = Ulti::GetCurrentSecond();
    int started = 0;
    // The comparison binds tighter than +=, so each started shot adds 1 and each refused one, a
    // null pointer, adds 0.
    for (int i = 0; i < 10; ++i) started += AudioManage::Play3DME("hvhit") != nullptr;
    EXPECT_EQ(started, 8);
    EXPECT_NE(AudioManage::Play3DME("tnt1"), nullptr);  // each clip has its own count
    game.RunFor(0.5f);
    // Guards the next check: had the clock passed into a new second, the clip would be allowed
    // again and the refusal would prove nothing.
    ASSERT_EQ(Ulti::GetCurrentSecond(), second);
    EXPECT_EQ(AudioManage::Play3DME("hvhit"), nullptr);

    ASSERT_TRUE(game.RunUntil([second] { return Ulti::GetCurrentSecond() > second; }, 2.0f));
    started = 0;
    for (int i = 0; i < 10; ++i) started += AudioManage::Play3DME("quolthvhit") != nullptr;
    EXPECT_EQ(started, 8);
    // 8 + 1 + 8: two full seconds of "hvhit" and the one "tnt1". Refused shots never reach the
    // device.
    EXPECT_EQ(Device().plays().size(), 17u);
}

TEST_F(AudioTest, EffectsOffAreSilentButAPlayingEffectPlaysOn) {
    AudioManage::Play2DME("button");
    engine::AudioSource* button = AudioManage::catAudioSourceMEP.at("velmorasoundbutton").Get();
    AudioManage::orMusicEffect(false);
    EXPECT_TRUE(button->isPlaying());
    AudioManage::Play2DME("button");
    AudioManage::PlayME("button");
    AudioManage::Bt();
    EXPECT_EQ(AudioManage::Play3DME("hvhit"), nullptr);
    // Only the first play is recorded. The check stands before PlayM because music would add an
    // entry.
    EXPECT_EQ(Device().plays().size(), 1u);
    AudioManage::PlayM(kLevelMusic, true);  // music has its own switch
    EXPECT_EQ(Played().back(), Path("bg_music_level"));
}

TEST_F(AudioTest, AMissingClipIsSilentAndLookedUpAgainOnTheNextPlay) {
    AudioManage::Play2DME("good");
    EXPECT_EQ(AudioManage::Play3DME("great"), nullptr);
    AudioManage::Play2DME("no_such_sound");  // no table row: clip "velmorasound", not there either
    AudioManage::PlayM("velmorasoundnomove", true);
    EXPECT_TRUE(Device().plays().empty());
    // A failed lookup leaves no entry in either map, so the plays after the files are written
    // search again and find them.
    EXPECT_EQ(AudioManage::audioClip.count("velmorasoundgood"), 0u);
    EXPECT_EQ(AudioManage::_3dTimeME_Dic.count("velmorasoundgreat"), 0u);

    WriteClip("good", 0.25f);
    WriteClip("great", 0.25f);
    AudioManage::Play2DME("good");
    EXPECT_NE(AudioManage::Play3DME("great"), nullptr);
    EXPECT_EQ(Played(), (std::vector<std::string>{Path("good"), Path("great")}));
}

TEST_F(AudioTest, AOneShotOfAKnownClipForgetsEarlierSecondsInEveryClipsQueue) {
    const int64_t second = Ulti::GetCurrentSecond();
    for (int i = 0; i < 3; ++i) AudioManage::Play3DME("hvhit");
    for (int i = 0; i < 2; ++i) AudioManage::Play3DME("tnt1");
    ASSERT_TRUE(game.RunUntil([second] { return Ulti::GetCurrentSecond() > second; }, 2.0f));
    const int64_t now = Ulti::GetCurrentSecond();
    auto& queues = AudioManage::_3dTimeME_Dic;

    // A clip without a queue yet starts its own and leaves the others alone.
    ASSERT_NE(AudioManage::Play3DME("button"), nullptr);
    EXPECT_EQ(queues.at("velmorasoundhvhit").size(), 3u);
    EXPECT_EQ(queues.at("velmorasoundtnt1").size(), 2u);

    // A clip with a queue clears the earlier seconds from every queue, then adds its own start.
    ASSERT_NE(AudioManage::Play3DME("hvhit"), nullptr);
    // The three starts of the earlier second are gone. Had they been kept, the queue would hold
    // four entries.
    EXPECT_EQ(queues.at("velmorasoundhvhit"), std::deque<int64_t>{now});
    // The queue is emptied but its key stays in the map, so at() still finds it.
    EXPECT_TRUE(queues.at("velmorasoundtnt1").empty());
    // This start belongs to the current second, so the clearing that "hvhit" set off leaves it in
    // place.
    EXPECT_EQ(queues.at("velmorasoundbutton"), std::deque<int64_t>{now});
}
