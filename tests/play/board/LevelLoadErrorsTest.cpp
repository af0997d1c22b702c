// Levels that cannot be loaded: each fails with its file and the place of the fault, and no board is
// built.
#include <gtest/gtest.h>

#include <functional>

#include "LevelJsonEdit.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/LevelDataError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/BoardHarness.h"

namespace {

using boardtest::Edited;
using boardtest::Plain;
using testsupport::BoardHarness;

// Breaks one thing at a time in a level that otherwise loads and checks that the load names the
// file and the exact place. Each row of the table pairs a change to the JSON with the message it
// must cause; the loop applies the change to a fresh plain board, lets BoardHarness load it, and
// inspects the stored exception and the untouched grid. Two further scenarios mark the limits of
// these checks: cells that are not read may hold anything, and a level without a layout file fails
// in the same way.
struct BadLevel {
    const char* name;
    // Works in place on the parsed JSON of a 3 x 3 board. It should leave a single fault, or one
    // that is reported first, because the whole message is compared.
    std::function<void(engine::Json&)> edit;
    const char* message;  // what follows "clevels/c_21.lumo: "
};

// Cell faults give two positions: the indices in the file, whose rows run from the top, and the
// board's row, which counts from the bottom. With three rows, floor[2][1] is row 3 - 1 - 2 = 0,
// and pieces[0][2] is row 2.
TEST(LevelLoadErrors, AnUnsoundLayoutFailsWithItsFileAndPlaceAndBuildsNoBoard) {
    // Limits are tested just outside their range: width 0 and 16 against 1 to 15, height 13
    // against 12, type 0 and 12 against 1 to 11. Where two values are wrong the first one read is
    // named, so 200 x 200 reports the width. Integers are strict: 20.0 and 4294967296, which is
    // 2^32, are both refused as no integer. Weights are checked as a running sum, so two of
    // 2147483647 fail at the second key with 4294967294, though each fits on its own.
    const BadLevel cases[] = {
        {"no name", [](engine::Json& j) { j.erase("name"); }, "name: missing"},
        {"no moves", [](engine::Json& j) { j["settings"].erase("moves"); }, "settings.moves: missing"},
        {"moves as text", [](engine::Json& j) { j["settings"]["moves"] = "20"; }, "settings.moves: is no integer"},
        {"moves as a fraction", [](engine::Json& j) { j["settings"]["moves"] = 20.0; }, "settings.moves: is no integer"},
        {"moves beyond 32 bits", [](engine::Json& j) { j["settings"]["moves"] = 4294967296LL; }, "settings.moves: is no integer"},
        // The first levels ending in 5 or 9 add moves: the largest integer would overflow.
        {"moves of 2^31 - 1", [](engine::Json& j) { j["settings"]["moves"] = 2147483647; },
         "settings.moves: is 2147483647, not from 0 to 999"},
        {"moves -1", [](engine::Json& j) { j["settings"]["moves"] = -1; }, "settings.moves: is -1, not from 0 to 999"},
        {"type 0", [](engine::Json& j) { j["settings"]["type"] = 0; }, "settings.type: is 0, no level type 1 to 11"},
        {"type 12", [](engine::Json& j) { j["settings"]["type"] = 12; }, "settings.type: is 12, no level type 1 to 11"},
        {"settings no object", [](engine::Json& j) { j["settings"] = 3; }, "settings: is no object"},
        {"no targets", [](engine::Json& j) { j["settings"].erase("target"); }, "settings.target: missing"},
        {"a target as text", [](engine::Json& j) { j["settings"]["target"] = engine::Json::array({engine::Json::object({{"A", "5"}})}); }, "settings.target[0].A: is no integer"},
        {"a target no object", [](engine::Json& j) { j["settings"]["target"] = engine::Json::array({3}); }, "settings.target[0]: is no object"},
        {"a timed level without its time", [](engine::Json& j) { j["settings"]["type"] = 10; }, "settings.bosstime: missing"},
        {"no spawn weights", [](engine::Json& j) { j.erase("spawnWeights"); }, "spawnWeights: missing"},
        {"a weight as text", [](engine::Json& j) { j["spawnWeights"]["B"] = "1"; }, "spawnWeights.B: is no integer"},
        // The refill's draw adds the weights up.
        {"two weights of 2^31 - 1", [](engine::Json& j) { j["spawnWeights"] = {{"A", 2147483647}, {"B", 2147483647}}; },
         "spawnWeights.B: brings the weights' sum to 4294967294, beyond a 32-bit integer"},
        {"two special weights of 2^31 - 1",
         [](engine::Json& j) { j["gemSpawnChanceskill"] = {{"H", 2147483647}, {"V", 2147483647}}; },
         "gemSpawnChanceskill.V: brings the weights' sum to 4294967294, beyond a 32-bit integer"},
        {"no board", [](engine::Json& j) { j.erase("board"); }, "board: missing"},
        {"no width", [](engine::Json& j) { j["board"]["size"].erase("width"); }, "board.size.width: missing"},
        {"width 0", [](engine::Json& j) { j["board"]["size"]["width"] = 0; }, "board.size.width: is 0, not from 1 to 15"},
        {"height -2", [](engine::Json& j) { j["board"]["size"]["height"] = -2; }, "board.size.height: is -2, not from 1 to 12"},
        // Wider or higher than any screen shows whole: refused before anything is read or made of it.
        {"width 16", [](engine::Json& j) { j["board"]["size"]["width"] = 16; }, "board.size.width: is 16, not from 1 to 15"},
        {"200 x 200", [](engine::Json& j) { j["board"]["size"] = {{"width", 200}, {"height", 200}}; },
         "board.size.width: is 200, not from 1 to 15"},
        {"height 13", [](engine::Json& j) { j["board"]["size"]["height"] = 13; }, "board.size.height: is 13, not from 1 to 12"},
        {"too few rows", [](engine::Json& j) { j["board"]["floor"].erase(0); }, "board.floor: has 2 rows, the board 3"},
        {"a short row", [](engine::Json& j) { j["board"]["cover"][1].erase(0); }, "board.cover[1]: is no row of 3 texts"},
        {"a layer missing", [](engine::Json& j) { j["board"].erase("portals"); }, "board.portals: missing"},
        {"a cell no text", [](engine::Json& j) { j["board"]["pieces"][0][2] = 1; }, "board.pieces[0][2]: is no text"},
        {"an unknown floor", [](engine::Json& j) { j["board"]["floor"][2][1] = "Q"; },
         R"(board.floor[2][1] "Q" (row 0, column 1): no floor of the floor table)"},
        {"an unknown cover", [](engine::Json& j) { j["board"]["cover"][0][0] = "ZZ"; },
         R"(board.cover[0][0] "ZZ" (row 2, column 0): no cover of the cover table)"},
        // A piece key the table lacks would load as a candy of the first colour.
        {"an unknown piece", [](engine::Json& j) { j["board"]["pieces"][1][1] = "AA#@#@#@#"; },
         R"(board.pieces[1][1] "AA#@#@#@#" (row 1, column 1): no piece of the piece table)"},
        {"an unknown colour of a random cell", [](engine::Json& j) { j["board"]["pieces"][0][2] = "@#@#@#Q#"; },
         R"(board.pieces[0][2] "@#@#@#Q#" (row 2, column 2): field 3 is no piece of the piece table)"},
        {"a sending end without its number", [](engine::Json& j) { j["board"]["portals"][1][1] = "B"; },
         R"(board.portals[1][1] "B" (row 1, column 1): has no field 1)"},
        {"a portal number that is no integer", [](engine::Json& j) { j["board"]["portals"][1][1] = "B#x"; },
         R"(board.portals[1][1] "B#x" (row 1, column 1): field 1 is no portal number)"},
        {"a receiving end's number no integer",
         [](engine::Json& j) {
             // A receiving end is read just where the floor receives, so the floor has to become
             // "W" first; on the plain floor the bad number would go unnoticed and the level would
             // load.
             j["board"]["floor"][0][0] = "W";
             // "1.5" starts with a valid integer but is still refused: the whole field has to be
             // the number.
             j["board"]["portals"][0][0] = "A#1.5";
         },
         R"(board.portals[0][0] "A#1.5" (row 2, column 0): field 1 is no portal number)"},
        {"an unknown tile", [](engine::Json& j) { j["board"]["underTile"][1][0] = "ICE9"; },
         R"(board.underTile[1][0] "ICE9" (row 1, column 0): no tile of the under-tile table)"},
        {"a lock setting that is no count-x-y",
         [](engine::Json& j) {
             // Puts the lock on the board whose setting is then looked up under the same key,
             // NSUOXA.
             j["board"]["cover"][0][0] = "NSUOXA";
             // Two parts where three are needed: 12 and 2 are read as numbers, but the last offset
             // is absent.
             j["settings"]["suodata"] = {{{"NSUOXA", "12-2"}}};
         },
         R"(settings.suodata "NSUOXA": "12-2" is no count-x-y)"},
        {"a lock offset that is no number",
         [](engine::Json& j) {
             j["board"]["cover"][0][0] = "NSUOXA";
             // Has its three parts, but the last one is no number; the message is the same as for
             // a missing part and quotes the whole value.
             j["settings"]["suodata"] = {{{"NSUOXA", "12-2-y"}}};
         },
         R"(settings.suodata "NSUOXA": "12-2-y" is no count-x-y)"},
        {"a lock count of four digits",
         [](engine::Json& j) {
             j["board"]["cover"][0][0] = "NSUOXA";
             // Well formed as count-x-y, so nothing but the limit on the count refuses it: 1000 is
             // the first value above 999.
             j["settings"]["suodata"] = {{{"NSUOXA", "1000-0-0"}}};
         },
         R"(settings.suodata "NSUOXA": counts 1000, more than a lock shows (999))"},
        {"a buried collectable without its anchor field", [](engine::Json& j) { j["board"]["collectables"][2][2] = "CR"; },
         R"(board.collectables[2][2] "CR" (row 0, column 2): has no field 1)"},
        {"a piece cell without its colour field", [](engine::Json& j) { j["board"]["pieces"][1][2] = "A#@#0"; },
         R"(board.pieces[1][2] "A#@#0" (row 1, column 2): has no field 3)"},
        // A multi-cell obstacle reaches down and right from its anchor, its top-left cell.
        {"a plate's anchor on the bottom row", [](engine::Json& j) { j["board"]["pieces"][2][0] = "NPANZI#1#@#@#"; },
         R"(board.pieces[2][0] "NPANZI#1#@#@#" (row 0, column 0): the anchor of a 2x2 obstacle: its cells leave the board)"},
        {"a blocker's anchor in the last column", [](engine::Json& j) { j["board"]["pieces"][0][2] = "NBQL#1#@#@#"; },
         R"(board.pieces[0][2] "NBQL#1#@#@#" (row 2, column 2): the anchor of a 2x2 obstacle: its cells leave the board)"},
        {"a lamp's anchor two columns from the edge", [](engine::Json& j) { j["board"]["pieces"][0][1] = "NCD1#1#@#@#"; },
         R"(board.pieces[0][1] "NCD1#1#@#@#" (row 2, column 1): the anchor of a 3x3 obstacle: its cells leave the board)"},
        {"a four-colour box's slot of no colour", [](engine::Json& j) { j["board"]["pieces"][0][0] = "NYS#1#@#7#"; },
         R"(board.pieces[0][0] "NYS#1#@#7#" (row 2, column 0): field 3 of a four-colour box is no slot colour 0 to 4)"},
        {"a create-special id that is no number", [](engine::Json& j) { j["board"]["pieces"][0][1] = "A#@#x#@#"; },
         R"(board.pieces[0][1] "A#@#x#@#" (row 2, column 1): field 2 is no create-special id)"},
    };
    for (const BadLevel& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly made plain level, so changes never add up from one row to
        // the next. The default level number is what makes the file c_21 in the messages.
        BoardHarness board(Edited(Plain(), c.edit));
        // The reported text carries the prefix "the level does not start: ", which the exception's
        // own text lacks; both are compared in full.
        board.ExpectError(std::string("the level does not start: clevels/c_21.lumo: ") + c.message);
        // Rethrowing a null exception pointer is undefined, so a case that loaded after all has to
        // stop here.
        ASSERT_TRUE(board.LoadError());
        try {
            // Rethrowing is the way to get at the type behind the stored pointer, and with it at
            // the file member.
            std::rethrow_exception(board.LoadError());
        } catch (const game::LevelDataError& e) {
            // The file name is also available by itself, apart from the message that begins with
            // it.
            EXPECT_EQ(e.file, "clevels/c_21.lumo");
            EXPECT_EQ(std::string(e.what()), std::string("clevels/c_21.lumo: ") + c.message);
        } catch (const std::exception& e) {
            // Reached when the load failed with some other exception type; a matching text alone
            // does not pass the case.
            ADD_FAILURE() << "not a LevelDataError: " << e.what();
        }
        // Both checks together show that the layout is checked before anything is made of it: the
        // grid has no rows and no edge object hangs under its parent. A fault found in a late
        // layer, such as the tiles under the board, must not leave half a board behind.
        EXPECT_EQ(board.grid().floorObjArray.rows(), 0) << "a board was built";
        EXPECT_EQ(board.grid().edgeParent->ChildCount(), 0);
    }
}

// Counterpart to the table of faults: the same kinds of text fail the load on cells that are read.
// "ZZ" on a floored cell is no cover of the table, and a piece text without its field 3 is refused
// there.
TEST(LevelLoadErrors, CellsTheBuildersNeverReadMayHoldAnything) {
    // A cover and a short piece text over a hole, a receiving end's text on a floor that receives
    // nothing, and a random cell on floor "K", which starts empty, are not read.
    BoardHarness board(BoardHarness::LevelJson({.floor = "N X K", .cover = "ZZ N N", .portals = "N A#x N",
                                                .pieces = "A#1 _ @#x"}));
    EXPECT_EQ(board.LoadErrorText(), "");
    // The hole shows as "." and the two floored cells as "_", empty: the middle one because its
    // sketch says so, the last one because of its floor "K" in spite of the random text.
    EXPECT_EQ(board.Picture(), ". _ _");
}

TEST(LevelLoadErrors, ALevelWithoutItsLayoutFileDoesNotStart) {
    // Layout 1 exists but level 7 does not have one of its own. It must fail and not fall back to
    // layout 1, as a number below 1 would.
    BoardHarness board(BoardHarness::Setup{.number = 7, .layouts = {{1, Plain()}}});
    board.ExpectError("the level does not start: clevels/c_27.lumo: no layout for level 7");
    const std::string error = board.LoadErrorText();
    // rfind with start position 0 can match at the beginning alone, so this is a "starts with"
    // test. What follows the opening bracket is left open and is printed if the check fails.
    EXPECT_EQ(error.rfind("clevels/c_27.lumo: no layout for level 7 (", 0), 0u) << error;
    EXPECT_EQ(board.grid().floorObjArray.rows(), 0);
    bool logged = false;
    // Any recent line may carry the text, so the results are gathered with |= and other log output
    // before or after it does no harm.
    for (const std::string& line : engine::Log::Recent()) logged |= line.find("the level does not start") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
