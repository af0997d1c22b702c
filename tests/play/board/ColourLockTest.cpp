// Colour locks: a head's number, icon and border; key tokens flown from removed candies of its letter;
// the unlock of every lock cover of that letter; direct hits on a head and on a part.
#include <gtest/gtest.h>

#include <string>

#include "LevelJsonEdit.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::TopObj;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

// A level with the cover layer and the lock settings {head key, "count-x-y"}.
std::string Locked(const BoardHarness::Sketch& sketch, const std::vector<std::pair<std::string, std::string>>& settings) {
    return boardtest::Edited(BoardHarness::LevelJson(sketch), [&](engine::Json& j) {
        engine::Json list = engine::Json::array();
        for (const auto& [key, value] : settings) list.push_back({{key, value}});
        j["settings"]["suodata"] = list;
    });
}

std::string Shown(const engine::SpriteRenderer* r) {
    return r && r->gameObject().activeInHierarchy() && r->sprite() ? r->sprite()->name : "-";
}

std::string Number(const TopObj& head) {
    std::string out;
    for (const auto* place : {&head.a1, &head.b1, &head.b2, &head.c1, &head.c2, &head.c3})
        out += (out.empty() ? "" : " ") + Shown(place->TryGet());
    return out;
}

std::string Child(const TopObj& cover, const char* name) {
    const engine::GameObject* g = cover.gameObject().FindChild(name);
    return Shown(g ? g->GetComponent<engine::SpriteRenderer>() : nullptr);
}

int Tokens() { return game::FlyGenervelmoraation::instance->Flying(); }

int UnlockEffects(const BoardHarness&) {
    int n = 0;
    for (const engine::GameObject* fx : game::FxGeneration::instance->fxParent->children())
        n += fx->name() == "LockUnlock(Clone)" && !fx->IsDestroyPending();
    return n;
}

TEST(ColourLocks, AHeadShowsItsCountIconAndBorder) {
    BoardHarness board(Locked({.floor = "X X X X\nX X X X", .cover = "NSUOXB NSUOA2 N NSUOXC\nNSUOXA NSUOXD N N",
                               .pieces = BoardHarness::Uniform(2, 4, "_")},
                              {{"NSUOXA", "7-0-0"}, {"NSUOXB", "42-2-1"}, {"NSUOXC", "305-1-1"}, {"NSUOXA", "9-0-0"}}));
    ASSERT_EQ(board.LoadErrorText(), "");
    const game::TopvelmoraGeneration& covers = board.covers();
    const struct {
        int row, col;
        int count;
        std::string number, border;
    } heads[] = {
        // The first setting of a key counts; one digit, two, three; none without a setting.
        {0, 0, 7, "digit_7 - - - - -", "lock_border_topleft_A"},
        {1, 0, 42, "- digit_4 digit_2 - - -", "lock_border_topleft_B"},
        {1, 3, 305, "- - - digit_3 digit_0 digit_5", "lock_border_topleft_C"},
        // A part above whose lock goes on down, and a head on its left (no "8" or "9"): its top is open.
        {0, 1, 0, "- - - - - -", "lock_border_left_D"},
    };
    for (const auto& h : heads) {
        SCOPED_TRACE(std::to_string(h.row) + "," + std::to_string(h.col));
        const TopObj& head = *covers.TopObjAt(h.row, h.col);
        EXPECT_EQ(head.clearcount, h.count);
        EXPECT_EQ(Number(head), h.number);
        EXPECT_EQ(Child(head, "Img"), "cover_26");
        EXPECT_EQ(Child(head, "Img3"), h.border);
    }
    EXPECT_EQ(Child(*covers.TopObjAt(1, 0), "Img2"), "cover_61");  // the key icon of "B"
    EXPECT_EQ(covers.TopObjAt(1, 0)->clearkey, "B");
    // The icon sits x half cells right and y half cells down of the head's cell.
    const engine::Vec3 offset = covers.TopObjAt(1, 0)->gameObject().FindChild("Img2")->transform().localPosition();
    EXPECT_FLOAT_EQ(offset.x, 0.76f);
    EXPECT_FLOAT_EQ(offset.y, -0.38f);
    EXPECT_EQ(Child(*covers.TopObjAt(1, 1), "Img"), "cover_65");  // a part shows its piece of the outline
    EXPECT_TRUE(board.level().isSuo);
    EXPECT_EQ(covers.ListNSUOXA.size(), 4u);
}

// Three "A" candies of one match send three tokens to the first "A" head that still needs some (the
// lower one); the first to land unlocks every lock cover of "A", the others land on nothing. Every head
// left shows the unlock effect.
TEST(ColourLocks, TokensGoToTheFirstHeadOfTheirLetterAndItsUnlockTakesEveryCoverOfIt) {
    BoardHarness::Sketch sketch = testsupport::Level(9, 20, R"([{"E": 99}])");
    sketch.cover = "N N N N N\n"  // the roof
                   "N N N N N\n"
                   "NSUOXA NSUOA8 N N NSUOXC\n"
                   "N N N N N\n"
                   "NSUOXA NSUOA8 N N N";
    const std::string level = BoardHarness::KeysLevel(BoardHarness::Roofed("B C D E B\nD E B C D\nE C B A D\nB D A E A"), sketch);
    BoardHarness board(boardtest::Edited(level, [](engine::Json& j) {
        j["settings"]["suodata"] = {{{"NSUOXA", "1-0-0"}}, {{"NSUOXC", "4-0-0"}}};
    }));
    ASSERT_TRUE(board.Settle());
    ASSERT_EQ(board.LockCount(0, 0), 1);
    ASSERT_TRUE(board.Swap(0, 3, 1, 3));  // A A A on row 0
    board.RunFor(0.3f);
    EXPECT_EQ(Tokens(), 3);  // all chosen while the head needed one
    EXPECT_EQ(board.LockCount(0, 0), 1);  // not counted at launch
    ASSERT_TRUE(board.game().RunUntil([&] { return board.LockCount(0, 0) == -1; }, 5));
    EXPECT_EQ(UnlockEffects(board), 3);  // both "A" heads and the "C" head
    EXPECT_EQ(board.LockCount(2, 0), -1);  // the other "A" head went with it
    EXPECT_EQ(board.LockCount(2, 4), 4);
    ASSERT_TRUE(board.RunUntilStill(5));
    EXPECT_EQ(board.covers().ListNSUOXA.size(), 3u);  // the heads stay listed, gone
    EXPECT_EQ(board.Picture().find("NSUOA"), std::string::npos);
    EXPECT_EQ(board.Reports(), List{});  // an unlock counts no target
    // No "A" head is left to take a token.
    board.covers().topflytop("A", 1, 1);
    EXPECT_EQ(Tokens(), 0);
}

TEST(ColourLocks, DirectHitsCountOnAHeadAndOnlyReportOnAPart) {
    BoardHarness board(Locked({.floor = "X X X\nX X X", .cover = "NSUOXA NSUOA8 NSUOXC\nN N N",
                               .pieces = BoardHarness::Uniform(2, 3, "_"), .targets = R"([{"E": 99}])"},
                              {{"NSUOXA", "2-0-0"}}));
    game::TopvelmoraGeneration& covers = board.covers();
    board.ClearLogs();
    covers.DesTopObj(1, 1, "1", false);
    EXPECT_EQ(board.Reports(), List{"NSUOA8"});
    EXPECT_EQ(board.LockCount(1, 0), 2);
    covers.DesTopObj(1, 0, "2", false);
    EXPECT_EQ(board.LockCount(1, 0), 1);
    EXPECT_EQ(Number(*covers.TopObjAt(1, 0)), "digit_1 - - - - -");
    // A token from a cell that holds no piece any more does not fly, and the count stays.
    covers.topflytop("A", 0, 0);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(board.LockCount(1, 0), 1);
    // A head without a setting needs nothing: no token goes to it, and a direct hit unlocks it.
    board.PutPiece(0, 2, "C");
    covers.topflytop("C", 0, 2);
    EXPECT_EQ(Tokens(), 0);
    covers.DesTopObj(1, 2, "3", false);
    EXPECT_EQ(board.Picture(), "_[NSUOXA] _[NSUOA8] _\n_ _ C");
    covers.DesTopObj(1, 0, "4", false);
    EXPECT_EQ(board.Picture(), "_ _ _\n_ _ C");
    EXPECT_EQ(board.Reports(), (List{"NSUOA8", "NSUOXA", "NSUOXC", "NSUOXA"}));
}

} // namespace
