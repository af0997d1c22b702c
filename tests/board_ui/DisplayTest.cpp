// The board display at level start and around it: the texts, the timed level's clock, the end record
// and loss counters it resets, the star bar, the mascot, which objects take the pointer, and the
// levels it cannot show.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "play/board/DatavelmoraManager.h"
#include "play/board/LevelDataError.h"
#include "board_ui/GameStarTop.h"
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorapaymanagers.h"
#include "play/flow/GameManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/BoardHarness.h"
#include "support/SoundFiles.h"
#include "support/PhoneSide.h"

namespace {

namespace fs = std::filesystem;
using game::GameManager;
using game::GameUI;
using testsupport::BoardHarness;
using Counts = std::vector<std::pair<std::string, int>>;

// Builds a plain level of three by three cells. The tests pass type 9 for a level with counted
// moves and type 10 for a timed one.
std::string Level(int type, const std::string& targets, int moves = 20) {
    return BoardHarness::LevelJson({.floor = "X X X\nX X X\nX X X", .type = type, .moves = moves, .targets = targets});
}

bool Logged(const std::string& part) {
    for (const std::string& line : engine::Log::Recent())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Answers an empty string when nothing plays on the track, so a comparison fails cleanly instead
// of reading through a null entry.
std::string Playing(const GameUI& ui, int track = 0) {
    const auto entry = ui.animaiconAnim->GetCurrent(track);
    return entry ? entry->animationName() : "";
}

TEST(Display, ALevelShowsItsNumberAndMovesAndTheAnalyticsCountItsStart) {
    testsupport::PhoneSide phone;
    // The phone side is hooked into the setup before the board is made, because the analytics line
    // is sent during the level's start.
    BoardHarness board(phone.Before(BoardHarness::Setup{.level = Level(9, R"([{"A": 15}])", 22), .number = 3}));
    GameUI& ui = board.ui();
    EXPECT_EQ(ui.levelText->text(), "Lv.3");
    EXPECT_EQ(ui.stepText->text(), "22");
    EXPECT_TRUE(ui.BaseMoveObj->activeSelf());
    EXPECT_FALSE(ui.bosstimeobj->activeSelf());
    EXPECT_EQ(ui.nowplaylevel, 3);
    // Changing the stored count leaves the text alone; the display shows 7 only after
    // RefreshMoveStep.
    game::DatavelmoraManager::moveStep(7);
    ui.RefreshMoveStep();
    EXPECT_EQ(ui.stepText->text(), "7");
    ASSERT_EQ(phone.Lines().size(), 1u);
    EXPECT_TRUE(phone.Sent("Type1:LevelData|State:进|level:3|ifid:1_"));
    EXPECT_FALSE(ui.NewTargetWin->activeSelf());
    EXPECT_EQ(ui.NewTargetWinText->text(), "10");
}

TEST(Display, ATimedLevelWritesItsClockOnceAndHidesTheMoves) {
    // The 99 moves are given on purpose: a timed level must show neither that number nor its move
    // box.
    BoardHarness board(Level(10, R"([{"A": 30}])", 99));
    GameUI& ui = board.ui();
    EXPECT_TRUE(ui.bosstimeobj->activeSelf());
    EXPECT_FALSE(ui.BaseMoveObj->activeSelf());
    EXPECT_EQ(ui.timetext->text(), "01:00");
    // Stands in for a running clock. If RefreshMoveStep wrote the clock again, the text would jump
    // back to 01:00.
    ui.timetext->SetText("00:41");  // the clock ticks
    ui.RefreshMoveStep();
    EXPECT_EQ(ui.timetext->text(), "00:41");
    EXPECT_EQ(ui.stepText->text(), "");
}

// Minutes and seconds, two digits each, inside the clock's box at its own font size.
TEST(Display, TheClockShowsMinutesAndSecondsInsideItsBox) {
    BoardHarness board(Level(10, R"([{"A": 30}])", 99));
    GameUI& ui = board.ui();
    // For example, 116 seconds are 1 minute and 56 seconds. A negative time shows as 00:00, and
    // 6000 seconds need three digits for the minutes.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {9, "00:09"}, {60, "01:00"}, {116, "01:56"}, {600, "10:00"}, {-3, "00:00"}, {6000, "100:00"}};
    const float box = engine::RectTransform::Ensure(ui.timetext->gameObject()).sizeDelta().x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        ui.ShowClock(c.seconds);
        EXPECT_EQ(ui.timetext->text(), c.text);
        EXPECT_LE(ui.timetext->preferredWidth(), box);
        // Up to 10:00 the text must fit without shrinking. The size is left open for 100:00, which
        // only has to stay inside the box.
        if (c.seconds < 6000) EXPECT_EQ(ui.timetext->fontSize(), GameUI::kClockFontSize);
    }
}

// Init runs twice on one display, first after a win and then after a loss. The first run turns Win
// into No and clears the rewards but keeps the 6 fish; the second leaves Lose as it is.
TEST(Display, TheLevelStartTurnsAWinIntoNoClearsTheRewardsAndKeepsTheLossCountsOfTheLevel) {
    BoardHarness board(Level(9, R"([{"A": 15}])"));
    GameUI& ui = board.ui();
    GameManager::gameEndState = game::GameEndState::Win;
    GameManager::gameEndData = {.coin = 5, .fish = 6, .star = 3, .key = 1, .jingzhuCoin = 200};
    // Level 1 is the one being played, so its 3 losses must survive. The other map holds only
    // levels 7 and 8, and both entries give way to a fresh zero for level 1.
    GameUI::level_LoseCount = {{1, 3}};
    GameUI::level_Lose5Count = {{7, 2}, {8, 1}};
    ui.Init();
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::No);
    const game::GameEndData& end = GameManager::gameEndData;
    EXPECT_EQ(std::vector<int>({end.coin, end.fish, end.star, end.key, end.jingzhuCoin}), std::vector<int>({0, 6, 0, 0, 0}));
    EXPECT_EQ(GameUI::level_LoseCount, (std::map<int, int>{{1, 3}}));
    EXPECT_EQ(GameUI::level_Lose5Count, (std::map<int, int>{{1, 0}}));

    GameManager::gameEndState = game::GameEndState::Lose;
    GameUI::level_LoseCount.clear();
    ui.Init();
    EXPECT_EQ(GameManager::gameEndState, game::GameEndState::Lose);
    EXPECT_EQ(GameUI::level_LoseCount, (std::map<int, int>{{1, 0}}));
}

// Gives the star bar tests real sound files and a view of what was played. Only a test that calls
// UseStarSounds gets the folder; the others leave root empty.
class StarBar : public ::testing::Test {
protected:
    // The three star sounds, in an assets folder of the test's own.
    void UseStarSounds() {
        // The process id keeps test runs going on at the same time out of each other's folder, and
        // anything left there from before is removed first.
        root = fs::temp_directory_path() / ("board-ui-stars-" + std::to_string(getpid()));
        fs::remove_all(root);
        engine::Resources::SetAssetsRoot(root.string());
        for (int i = 1; i <= 3; ++i) {
            const fs::path p = root / "sounds" / "velmorasd" / ("velmorasoundui_star_" + std::to_string(i) + ".wav");
            fs::create_directories(p.parent_path());
            std::ofstream(p, std::ios::binary) << testsupport::WavBytes(1000, 1, 8, 200, '\x80');
        }
        // Taken last, so that Played skips whatever sounded before the star sounds were there.
        playedFrom = Plays().size();
    }
    static const std::vector<engine::RecordingAudioDevice::PlayRecord>& Plays() {
        // The cast to a reference throws when the current device is not the recording one, so a
        // wrong setup fails at once.
        return dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Current()).plays();
    }
    // The effects played since the star sounds came (the board's music aside).
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (size_t i = playedFrom; i < Plays().size(); ++i)
            if (Plays()[i].clip.find("bg_music") == std::string::npos) out.push_back(Plays()[i].clip);
        return out;
    }
    size_t playedFrom = 0;
    static std::vector<float> Markers(const game::GameStarTop& bar) {
        std::vector<float> x;
        for (const auto& m : bar.starObj_hui) x.push_back(m->anchoredPosition().x);
        return x;
    }
    // With root still empty there is nothing to remove, and the call does no harm.
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// A marker stands at its threshold divided by the third one, times 500, less 250. With 1, 600 and
// 1500 this gives about -249.67, then 200 - 250 = -50, and 250 at the right end.
TEST_F(StarBar, TheScenesThresholdsPlaceTheMarkersAndTheBarStartsEmpty) {
    BoardHarness board(Level(9, R"([{"A": 15}])"));
    const game::GameStarTop& bar = *board.ui().gameStarTop;
    const std::vector<float> x = Markers(bar);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_NEAR(x[0], 1.0f / 1500 * 500 - 250, 1e-3f);
    EXPECT_NEAR(x[1], -50, 1e-3f);
    EXPECT_NEAR(x[2], 250, 1e-3f);
    // The index is one behind the number of stars, so no star is -1.
    EXPECT_EQ(bar.index, -1);
    EXPECT_EQ(game::DatavelmoraManager::star, 0);
    EXPECT_EQ(bar.fill->fillAmount(), 0.0f);
}

TEST_F(StarBar, MarkersFollowOtherThresholdsAndAThirdOfZeroReadsAsOne) {
    BoardHarness board(Level(9, R"([{"A": 15}])"));
    game::GameStarTop& bar = *board.ui().gameStarTop;
    // Half of the third threshold puts the marker in the middle: 150 / 300 * 500 - 250 = 0.
    board.level().levelMasteryScore2 = 150;
    board.level().levelMasteryScore3 = 300;
    bar.Init();
    EXPECT_NEAR(Markers(bar)[1], 0, 1e-3f);
    // A zero here would be a division by zero, so it reads as 1: the third marker stays at 250 and
    // a single point fills the bar. The second marker then goes to 150 * 500 - 250 = 74750.
    board.level().levelMasteryScore3 = 0;
    bar.Init();
    EXPECT_NEAR(Markers(bar)[2], 250, 1e-3f);
    EXPECT_EQ(bar.GetNextScore(2), 1);
    board.ui().AddScore(1);
    EXPECT_EQ(game::DatavelmoraManager::star, 3);  // the full bar; the second marker lies far beyond
}

// The second star needs 600 points and the third 1500. At 599 there is still one star, and the
// jump to 2300 must give both others, each with its own sound and in order.
TEST_F(StarBar, ScoresRaiseTheStarsOnceEachWithTheirSoundsInOrder) {
    {
        BoardHarness board(Level(9, R"([{"A": 15}])"));
        UseStarSounds();
        GameUI& ui = board.ui();
        ui.AddScore(1);
        EXPECT_EQ(game::DatavelmoraManager::star, 1);
        ui.AddScore(598);  // 599
        EXPECT_EQ(game::DatavelmoraManager::star, 1);
        ui.AddScore(1701);  // 2300: past the second and the third at once
        EXPECT_EQ(game::DatavelmoraManager::star, 3);
        EXPECT_EQ(ui.gameStarTop->index, 2);
        // More points on a full bar must play no fourth sound; the list compared below would show
        // it.
        ui.AddScore(100);
        const std::vector<std::string> stars = {"velmorasd/velmorasoundui_star_1", "velmorasd/velmorasoundui_star_2",
                                                "velmorasd/velmorasoundui_star_3"};
        EXPECT_EQ(Played(), stars);
        // The fill moves to its new value over time, so it is read only after a short wait.
        board.RunFor(0.35f);
        EXPECT_GE(ui.gameStarTop->fill->fillAmount(), 1.0f);
    }
    // Moves turned into score the bonus's way: three moves give two stars, five give three.
    BoardHarness again(Level(9, R"([{"A": 15}])"));
    // The bonus adds 100, 200 and 300, which makes exactly 600, and then 400 and 500 more, exactly
    // 1500. Reaching a threshold is therefore enough; it need not be passed.
    for (int i = 0; i < 3; ++i) again.ui().AddScore(100 * (i + 1));
    EXPECT_EQ(game::DatavelmoraManager::star, 2);
    for (int i = 3; i < 5; ++i) again.ui().AddScore(100 * (i + 1));
    EXPECT_EQ(game::DatavelmoraManager::star, 3);
}

// Follows the mascot through one level in order, since each state decides whether the next
// reaction may replace it. A search from position 0 that answers 0 means the name starts with
// "doghappy", whichever happy animation was picked.
TEST(Display, TheMascotReactsToDeliveriesFewMovesAndTheWin) {
    BoardHarness board(Level(9, R"([{"A": 15}])", 20));
    GameUI& ui = board.ui();
    EXPECT_EQ(Playing(ui).rfind("doghappy", 0), 0u);  // the happy reaction of the level start
    board.RunFor(1);
    EXPECT_EQ(Playing(ui), "loopdog");
    ui.AnimaiconLose();
    board.RunFor(2.1f);
    EXPECT_EQ(Playing(ui), "loopover");

    // Five moves left start the worried loop at the next delivery. It then stays, even when the
    // moves go back up to 10.
    game::DatavelmoraManager::moveStep(5);
    ui.RefreshTargetNumber_FlyEnd("A");
    EXPECT_EQ(Playing(ui), "loopmove5");
    EXPECT_TRUE(ui.is5);
    ui.RefreshTargetNumber_FlyEnd("A");
    game::DatavelmoraManager::moveStep(10);  // extra moves: the loop stays
    ui.RefreshTargetNumber_FlyEnd("A");
    EXPECT_EQ(Playing(ui), "loopmove5");

    ui.Animawin();
    EXPECT_TRUE(ui.aniwin);
    const std::string first = Playing(ui);
    EXPECT_EQ(first.rfind("doghappy", 0), 0u);
    board.RunFor(0.9f);
    EXPECT_EQ(Playing(ui).rfind("doghappy", 0), 0u);
    EXPECT_TRUE(ui.animaiconAnim->GetCurrent(0)->loop());
    // Keeps the playing entry itself and not its name. A restart of the same animation would make
    // a new entry, so the comparison below also catches that.
    const auto looping = ui.animaiconAnim->GetCurrent(0);
    ui.RefreshTargetNumber_FlyEnd("A");
    ui.PlayGoods("Goovelmorad");
    EXPECT_EQ(ui.animaiconAnim->GetCurrent(0), looping);
    // The praise still plays on its own animation while the mascot's win loop goes on undisturbed.
    EXPECT_TRUE(ui.animation_Good->isPlaying());
}

// Any other picture or text that took the pointer would catch touches meant for the board behind
// it, so each one found must have a Button on its own object.
TEST(Display, OnlyTheButtonsTakeThePointer) {
    BoardHarness board(Level(9, R"([{"A": 15}])"));
    int buttons = 0;
    for (const engine::Graphic* g : board.ui().gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        if (!g->raycastTarget()) continue;
        EXPECT_NE(g->gameObject().GetComponent<engine::Button>(), nullptr) << g->gameObject().name();
        buttons++;
    }
    // Pause, skip, the four boosters, the advert bubble, and the pause menu's music and effects
    // switches, resume, exit and developer buttons.
    EXPECT_EQ(buttons, 13);
}

TEST(Display, ALevelWithMoreTargetsThanIconsOrWithoutATargetDoesNotStart) {
    // Six targets against the five icons of the display, the smallest number that does not fit.
    const std::string six = R"([{"A": 1}, {"B": 1}, {"C": 1}, {"D": 1}, {"E": 1}, {"F": 1}])";
    {
        testsupport::PhoneSide phone;
        BoardHarness board(phone.Before(BoardHarness::Setup{.level = Level(9, six)}));
        // The error names the file and the setting, so a level's maker can find the entry at
        // fault.
        board.ExpectError("the level does not start: clevels/c_21.lumo: settings.target: has 6 targets");
        EXPECT_EQ(board.LoadErrorText(), "clevels/c_21.lumo: settings.target: has 6 targets, the board shows 5");
        EXPECT_TRUE(board.Targets().empty());
        // A level that does not start must not be counted as started, so no analytics line goes
        // out.
        EXPECT_TRUE(phone.Lines().empty());
        EXPECT_EQ(board.ui().nowplaylevel, 0);  // its first frame did nothing
        EXPECT_TRUE(Logged("the board's display shows no level"));
    }
    // The other end of the range: an empty target list is refused in the same way, with its own
    // message.
    BoardHarness single(Level(5, "[]"));
    single.ExpectError("the level does not start: clevels/c_21.lumo: settings.target: has no target");
    EXPECT_EQ(single.LoadErrorText(), "clevels/c_21.lumo: settings.target: has no target");
}

} // namespace
