// The recorded plays of tests/replays: each replays headless to the checks stored with it (the board
// before every press, the end state and the stored values). A change that alters play fails here,
// naming the first move that went otherwise; scripts/record-replays records the checks anew after a
// deliberate change, and with --new has the bot below play every shipped level afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board_ui/GuideUI.h"
#include "board_ui/PropsSkill.h"
#include "play/flow/PlayChecks.h"
#include "play/pieces/Obj.h"
#include "platform/headless/PlayReplay.h"
#include "platform/host/PlayRecorder.h"
#include "platform/io/PlayLog.h"
#include "shell/SceneType.h"
#include "support/BoardHarness.h"
#include "support/Replays.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayLog;
using testsupport::BoardHarness;

fs::path PlayFolder() { return fs::path(testsupport::SourceRoot()) / "tests" / "replays"; }

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && std::string(v) == "1";
}

std::vector<std::string> PlayFiles() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(PlayFolder(), ec))
        if (entry.path().extension() == ".play") out.push_back(entry.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

class Plays : public ::testing::TestWithParam<std::string> {};

TEST_P(Plays, ReplayToTheirRecordedChecks) {
    const PlayLog recorded = PlayLog::ReadFile(GetParam());
    ASSERT_FALSE(recorded.Checks().empty()) << "a play without checks tests nothing";
    const PlayLog replayed = testsupport::ReplayInGame(recorded);
    if (Set("GAME_REPLAY_RECORD")) {
        replayed.WriteFile(GetParam());
        return;
    }
    EXPECT_EQ(engine::headless::FirstDifference(recorded, replayed), "")
        << GetParam() << " went otherwise (scripts/record-replays records it anew after a deliberate change)";
}

INSTANTIATE_TEST_SUITE_P(Recorded, Plays, ::testing::ValuesIn(PlayFiles()), [](const auto& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// ---- the bot that records the plays (scripts/record-replays --new)

bool Special(const game::Obj* p) {
    return p && p->data.skillType != game::SkilltarvinType::None && p->data.objState() == game::ObjState::None;
}

// Two specials side by side, from the bottom row up and from the left: the swap that fires a pair.
std::vector<BoardHarness::Move> Pairs(const BoardHarness& board) {
    std::vector<BoardHarness::Move> out;
    const auto& grid = board.objArray();
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}})
                if (Special(board.PieceAt(row, col)) && Special(board.PieceAt(row + dr, col + dc)))
                    out.push_back({row, col, row + dr, col + dc});
    return out;
}

// The level's shipped tutorial played as a player follows it: the guided swap, the guided booster
// and its cell, the next button under a text.
void PlayTheTutorial(BoardHarness& board) {
    using game::GuideUI;
    if (!board.game().RunUntil([] { return GuideUI::isGuideIng; }, 3)) return;
    for (int step = 0; step < 20 && board.Tutorial().running; ++step) {
        board.RunFor(0.5f);  // the text panel slides in
        std::vector<std::pair<int, int>> cells[3];
        for (int row = 0; row < GuideUI::GuideObj.rows(); ++row)
            for (int col = 0; col < GuideUI::GuideObj.cols(); ++col)
                if (GuideUI::GuideObj.at(row, col) == "1" || GuideUI::GuideObj.at(row, col) == "2")
                    cells[GuideUI::GuideObj.at(row, col)[0] - '0'].push_back({row, col});
        const std::string type = GuideUI::GuideType;
        if (type == "1" && cells[2].size() >= 2) {
            EXPECT_TRUE(board.Swap(cells[2][0].first, cells[2][0].second, cells[2][1].first, cells[2][1].second));
        } else if (type == "3" || type == "4" || type == "5") {
            EXPECT_TRUE(board.TapBooster(game::PropsSkillType(int(game::PropsSkillType::PropsSkill_0) + (type[0] - '3'))));
        } else if (type == "6" && !cells[1].empty()) {
            board.Press(cells[1][0].first, cells[1][0].second);
            board.Release(cells[1][0].first, cells[1][0].second);
        } else {
            EXPECT_TRUE(board.ClickUi("guiWarnBt")) << "no next button in step " << board.Tutorial().step;
        }
        board.RunUntilStill(60);
        board.RunFor(0.4f);  // the next step follows
    }
    EXPECT_FALSE(board.Tutorial().running);
}

// The level played from its start to its panel by the harness player, a pair of specials first when
// there is one (`first`: that pair), recorded.
PlayLog BotPlay(int level, const std::optional<BoardHarness::Move>& first, const std::string& name) {
    BoardHarness::Setup setup = BoardHarness::Shipped(level);
    setup.tutorial = BoardHarness::ShippedTutorial(level);
    setup.beforeScene = [] {
        engine::PlayRecorder::Begin(game::SceneName(game::SceneType::velmoragamein), 1, game::PlayChecks::Now);
    };
    BoardHarness board(setup);
    EXPECT_TRUE(board.LoadErrorText().empty()) << board.LoadErrorText();
    PlayTheTutorial(board);
    if (first) {
        EXPECT_TRUE(board.Swap(*first));
    }
    const bool ended = board.PlayToEnd(200, 600, [&board]() -> std::optional<BoardHarness::Move> {
        board.RunUntilStill(60);  // a long combination plays out before the next move
        const auto pairs = Pairs(board);
        if (!pairs.empty()) return pairs.front();
        return board.FindMove();
    });
    EXPECT_TRUE(ended) << name << " did not reach its panel:\n" << board.Picture();
    board.RunFor(1);  // the panel comes up
    return engine::PlayRecorder::Finish();
}

TEST(RecordPlays, TheBotPlaysEveryShippedLevelToItsEnd) {
    if (!Set("GAME_REPLAY_NEW")) GTEST_SKIP() << "records the plays anew only with GAME_REPLAY_NEW=1 (scripts/record-replays --new)";
    if (!std::getenv("GAME_REPLAY_LEVEL"))
        for (const std::string& old : PlayFiles()) fs::remove(old);
    // Every level file, in the order of their numbers (the numbers may leave gaps).
    std::vector<int> numbers;
    for (const auto& entry : fs::directory_iterator(fs::path(testsupport::SourceRoot()) / "content" / "levels")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".json" && stem.rfind("level_", 0) == 0) numbers.push_back(std::stoi(stem.substr(6)));
    }
    std::sort(numbers.begin(), numbers.end());
    const char* only = std::getenv("GAME_REPLAY_LEVEL");  // one level only, its other plays kept
    for (int level : numbers) {
        if (only && level != std::atoi(only)) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        std::vector<std::pair<std::string, std::optional<BoardHarness::Move>>> plays = {{"", std::nullopt}};
        if (level == 14) {
            // Every pair of kinds of specials the level lays out side by side, each fired first in a
            // play of its own.
            plays.clear();
            BoardHarness board(BoardHarness::Shipped(level));
            for (const BoardHarness::Move& m : Pairs(board)) {
                std::string kinds = std::string(BoardHarness::KindLetter(board.PieceAt(m.row1, m.col1)->data.skillType)) +
                                    BoardHarness::KindLetter(board.PieceAt(m.row2, m.col2)->data.skillType);
                std::sort(kinds.begin(), kinds.end());
                const std::string suffix = "_pair_" + kinds;
                if (std::none_of(plays.begin(), plays.end(), [&](const auto& p) { return p.first == suffix; }))
                    plays.push_back({suffix, m});
            }
        }
        for (const auto& [suffix, first] : plays) {
            char name[32];
            std::snprintf(name, sizeof name, "level_%02d", level);
            const std::string play = name + suffix;
            BotPlay(level, first, play).WriteFile((PlayFolder() / (play + ".play")).string());
        }
    }
}

} // namespace
