// The registry of piece kinds: a key of the game belongs to one kind, and an obstacle kind in its own
// file pair (the piggy bank) is what the set-up, a hit and a hit from beside meet for its key.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PieceFixtures.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_TM.h"
#include "play/pieces/PieceKinds.h"
#include "support/BoardHarness.h"
#include "support/TestEnvironment.h"

namespace {

using game::Obj;
using game::PieceKind;
using game::PieceKinds;
using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

// The keys of the shipped piece table (its first column, after the title and the column names).
List ShippedPieceKeys() {
    std::istringstream rows(testsupport::ReadFile(testsupport::SourceRoot() + "/content/tables/DataGameObj.txt"));
    List keys;
    std::string line;
    for (int n = 0; std::getline(rows, line); ++n)
        if (n >= 2 && !line.empty()) keys.push_back(line.substr(0, line.find('|')));
    return keys;
}

TEST(PieceKinds, EveryKeyOfTheGameBelongsToOneKindAtMost) {
    List keys = ShippedPieceKeys();
    ASSERT_GT(keys.size(), 5u);
    // Keys of the kinds that take a part of a key, as levels write them.
    for (const char* k : {"NWJJA1", "NWJJE4", "NCD1", "NCD5", "NMBAX", "XNST"}) keys.push_back(k);
    for (const PieceKind* kind : PieceKinds::All())
        if (!kind->byPart) keys.insert(keys.end(), kind->keys.begin(), kind->keys.end());
    for (const std::string& key : keys) {
        List takers;
        for (const PieceKind* kind : PieceKinds::All())
            if (kind->Takes(key)) takers.push_back(kind->name);
        EXPECT_LE(takers.size(), 1u) << key << " is taken by " << ::testing::PrintToString(takers);
        if (!takers.empty()) EXPECT_EQ(PieceKinds::Of(key)->name, takers.front()) << key;
    }
    EXPECT_EQ(PieceKinds::Of("F"), nullptr);  // a candy the board has no rule of its own for
}

// A piggy bank on rows 1 and 2 of columns 0 and 1 (anchor top-left), a line of A under it.
BoardHarness PiggyBankBoard() {
    return BoardHarness({.level = BoardHarness::KeysLevel("NTM#1#@#@# NTM#2#@#@# C\n"
                                                          "NTM#3#@#@# NTM#4#@#@# D\n"
                                                          "A A A",
                                                          testsupport::Level(9, 20, R"([{"A": 20}])")),
                         // An obstacle that neither moves nor swaps, hit from beside and by specials.
                         .rows = {{"DataGameObj", "NTM|21|NTM||||100|0|0|0|1|1|1|0|1|||"}}});
}

TEST(PieceKinds, ThePiggyBankKeyReachesItsKindThroughTheSetUpAHitAndAHitFromBeside) {
    ASSERT_EQ(PieceKinds::Of("NTM"), &game::Obj_TM::kind);
    BoardHarness board = PiggyBankBoard();
    ASSERT_EQ(board.LoadErrorText(), "");
    // The set-up: no picture of its own kind yet, so its table picture at the level's size on every cell.
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {1, 0}, {1, 1}}) {
        const Obj& cell = *board.PieceAt(row, col);
        EXPECT_EQ(cell.data.key, "NTM");
        EXPECT_EQ(piecetest::SpriteName(cell.img.TryGet()), "piece_21");
        EXPECT_EQ(cell.transform().localScale(), engine::Vec3::One());
    }
    Obj::relayLog.clear();

    // A match beside two of its cells: one hit, on the anchor (RemoveManager::Remove, then
    // ObjGevelmoraneration::DesGroundObjObj and DesObjObj).
    board.removal().CheckObj(board.PieceAt(0, 0));
    EXPECT_EQ(Obj::relayLog, List{"RemoveTM 2,0 match"});

    // A special's hit on a cell of its own goes to the cell hit (RemoveManager::Remove, then DesObjObj).
    Obj& lower = *board.PieceAt(1, 1);
    lower.data.objState(game::ObjState::ReMoveIng);
    EXPECT_FALSE(board.removal().Remove(&lower, true, SkilltarvinType::H_SKILL, true, "s", -1, -1, 0));
    EXPECT_EQ(Obj::relayLog, (List{"RemoveTM 2,0 match", "RemoveTM 1,1 skill s"}));
    EXPECT_EQ(board.PieceAt(1, 1), &lower);  // the component decides; the piece stays
}

} // namespace
