// What the board shares with the components above it: the level's session flags, which a new board
// starts afresh and which the display reads under its own names, and the events, which listeners hear
// by rank, once each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_ui/GameUI.h"
#include "play/LevelSession.h"
#include "play/PlayEvents.h"
#include "support/BoardHarness.h"

namespace {

using game::GameUI;
using game::LevelSession;
using game::PlayEvents;
using testsupport::BoardHarness;

TEST(Seams, TheDisplaysFlagsAreTheSessionsAndARetriedLevelStartsAFreshOne) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X X\nX X X\nX X X", .targets = R"([{"A": 15}])"}));
    board.ui().isPaused = true;
    EXPECT_TRUE(LevelSession::Current().isPaused);
    board.ui().isPaused = false;
    // A lost level stops its win check; the retried board checks again and takes touches.
    board.ui().Lose();
    EXPECT_FALSE(LevelSession::Current().bwins);
    board.RunFor(0.5f);
    const engine::Ref<GameUI> old = &board.ui();
    ASSERT_TRUE(board.ClickUi("Retry"));
    ASSERT_TRUE(board.game().RunUntil([&old] { return GameUI::instance && !old; }, 5));
    EXPECT_TRUE(board.WaitUntilPlayable());
    EXPECT_TRUE(LevelSession::Current().bwins);
    EXPECT_TRUE(board.ui().bwins);
}

// Records what it hears, with its name.
class Recorder : public game::PlayListener {
public:
    Recorder(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
    void PieceRemoved(const std::string& key) override { heard_.push_back(name_ + " " + key); }

private:
    std::vector<std::string>& heard_;
    std::string name_;
};

TEST(Seams, ListenersHearAnEventByRankOnceEach) {
    static std::vector<std::string> heard;
    static Recorder late(heard, "late"), early(heard, "early");
    PlayEvents::Listen(late, 10);
    PlayEvents::Listen(early, 9);
    PlayEvents::Listen(late, 10);  // the boots run again with every start of the game
    heard.clear();
    PlayEvents::PieceRemoved("A");
    EXPECT_EQ(heard, (std::vector<std::string>{"early A", "late A"}));
}

} // namespace
