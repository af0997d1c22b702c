// Every level starts as the first level of a fresh run would, whatever was played before it in the
// same run: a second level, a retry and a level reached through the map show the board, the HUD and
// the level's statics of a fresh start with the same seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "data/UserData.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneManager.h"
#include "shell/SceneType.h"
#include "shell/Transition.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

constexpr uint32_t kSeed = 11;

// What a settled level shows and keeps: the board, the HUD, and the statics that belong to a level.
struct Start {
    uint64_t hash = 0;
    std::vector<std::pair<std::string, int>> targets;
    std::string hud;
    std::string statics;
    bool operator==(const Start&) const = default;
};

void PrintTo(const Start& s, std::ostream* out) {
    *out << "board " << s.hash << ", " << s.hud << ", " << s.statics << ", targets";
    for (const auto& [key, count] : s.targets) *out << " " << key << ":" << count;
}

Start Settled(BoardHarness& board) {
    EXPECT_TRUE(board.Settle(20));
    std::ostringstream hud, statics;
    hud << board.ui().levelText->text() << " moves " << board.MovesLeft() << " score " << board.Score() << " stars "
        << board.Stars() << " panel '" << board.OpenPanel() << "'";
    statics << "used " << game::DatavelmoraManager::alreadyMoveStep << " assist " << game::levelmanagersCandy::DropCreateSkill
            << " boosters " << game::DatavelmoraManager::playUsePvelmoraropsList.size() << " advert "
            << game::DatavelmoraManager::adPlay << " offers " << game::LoseBuyStepPanel::showCount << " adverts "
            << game::GameUI::lookads << " removals " << game::RemoveManager::removeNumber << " plane " << game::SkillManager::lastFeijiOne << " tutorial "
            << game::GuideUI::isGuideIng << "/" << game::GuideUI::stepNumber << "/" << game::GuideUI::GuideType << "/"
            << game::GuideUI::GuideObj.rows();
    return {board.Hash(), board.Targets(), hud.str(), statics.str()};
}

// A fresh run's first board. Each board scene starts from the seed, in the fresh runs as in the run
// of several levels; nothing else is reset by hand.
BoardHarness::Setup Seeded(int level) {
    BoardHarness::Setup setup = BoardHarness::Shipped(level, kSeed);
    setup.seedEachBoard = true;
    return setup;
}

Start FreshStart(int level) {
    BoardHarness board(Seeded(level));
    return Settled(board);
}

// A few moves, as a player makes them.
void PlaySome(BoardHarness& board) {
    for (int i = 0; i < 3; ++i) {
        const auto move = board.FindMove();
        ASSERT_TRUE(move);
        ASSERT_TRUE(board.Swap(*move));
        ASSERT_TRUE(board.RunUntilStill(10));
    }
}

// What rules still to come (planes, the tutorial) leave in the statics of a level.
void LeaveTraces() {
    game::SkillManager::lastFeijiOne = double(engine::Clock::GameMs());
    game::GuideUI::isGuideIng = true;
    game::GuideUI::stepNumber = 3;
    game::GuideUI::GuideType = "6";
    game::GuideUI::GuideObj = game::BoardGrid<std::string>(9, 9, "1");
}

// Out of moves: the offer declined, the loss panel opens.
void Lose(BoardHarness& board) {
    game::DatavelmoraManager::moveStep(1);
    const auto move = board.FindMove();
    ASSERT_TRUE(move);
    ASSERT_TRUE(board.Swap(*move));
    ASSERT_TRUE(board.game().RunUntil([&] { return board.Offer().open; }, 20));
    ASSERT_TRUE(board.GiveUp());
    ASSERT_TRUE(board.game().RunUntil([&] { return board.OpenPanel() == "LosePanel"; }, 5));
}

// Runs until a new level controller has started its level and the loading screen has gone.
void UntilANewLevelStarts(BoardHarness& board, const engine::Ref<game::GameManager>& old) {
    const auto started = [&old] {
        const game::GameManager* m = game::GameManager::instance.TryGet();
        return !old.TryGet() && m && m->startRoutine && !m->Starting() && !game::Transition::canvasObject &&
               engine::SceneManager::ActiveSceneName() == game::SceneName(game::SceneType::velmoragamein);
    };
    ASSERT_TRUE(board.game().RunUntil(started, 10));
}

TEST(FreshLevel, ALevelAfterAnotherARetryAndAMapRoundTripEachStartAsAFreshRunWould) {
    const Start three = FreshStart(3), five = FreshStart(5);

    BoardHarness::Setup setup = Seeded(3);
    for (int n : {1, 2, 4, 5}) {
        const BoardHarness::Setup other = BoardHarness::Shipped(n);
        setup.layouts[n] = other.level;
        if (!other.drops.empty()) setup.dropFiles[n] = other.drops;
    }
    BoardHarness board(setup);
    game::UserData::DB_PassLevel(5);
    {
        SCOPED_TRACE("the first level");
        EXPECT_EQ(Settled(board), three);
        PlaySome(board);
    }
    {
        SCOPED_TRACE("a retry");
        Lose(board);
        LeaveTraces();
        const engine::Ref<game::GameManager> played = game::GameManager::instance;
        ASSERT_TRUE(board.ClickUi("Retry"));
        UntilANewLevelStarts(board, played);
        EXPECT_EQ(Settled(board), three);
        PlaySome(board);
    }
    {
        SCOPED_TRACE("the map, then another level");
        Lose(board);
        LeaveTraces();
        const engine::Ref<game::GameManager> played = game::GameManager::instance;
        ASSERT_TRUE(board.ClickUi("Exit"));
        ASSERT_TRUE(board.game().RunUntil(
            [] { return engine::SceneManager::ActiveSceneName() == "velmoraditu" && !game::Transition::canvasObject; }, 10));
        ASSERT_TRUE(board.ClickUi("Level5"));
        board.RunFor(0.5f);
        ASSERT_TRUE(board.ClickUi("Play"));  // its start panel
        UntilANewLevelStarts(board, played);
        EXPECT_EQ(Settled(board), five);
    }
}

} // namespace
