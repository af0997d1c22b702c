// The tutorial on fixed boards: its steps, what advances them, the guided cells and the hand, the
// next and skip buttons, bad files, and the crown specials once it closes; the shipped tutorials:
// level 1's played through to the end of the level, level 8's hammer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board_ui/GameUI.h"
#include "board_ui/GuideHandPoint.h"
#include "board_ui/GuideUI.h"
#include "board_ui/PropsSkill.h"
#include "board_ui/TargetItem.h"
#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "data/UserData.h"
#include "platform/io/DataFolder.h"
#include "play/flow/GameManager.h"
#include "platform/io/Json.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/BoardHarness.h"
#include "support/TestEnvironment.h"

namespace {

using game::GameManager;
using game::GuideHandPoint;
using game::GuideUI;
using game::UserData;
using testsupport::BoardHarness;

// Rows top first: row 3 "B C D E", row 2 "C D E B", row 1 "A A B A", row 0 "D E C D". Swapping 1,2
// with 1,3 lines up three A; swapping 1,2 with 2,2 matches nothing and is refused.
const char* const kBoard = "B C D E\nC D E B\nA A B A\nD E C D";

// One step in short form. Without cells or a time it guides no cell and adds no wait of its own,
// so a test names just the fields it is about.
struct Step {
    std::string type;
    std::string cells = "";  // a picture, top row first ("" for none)
    std::string time = "";
    std::string text = "OK";
};

// Turns a picture into rows of text entries such as "0" and "2", keeping the top row first. The
// game reads the file in that order and turns it to the board's rows, which count from the bottom.
engine::Json Cells(const std::string& picture) {
    engine::Json rows = engine::Json::array();
    for (const auto& words : BoardHarness::Words(picture)) rows.push_back(words);
    return rows;
}

std::string Tutorial(const std::vector<Step>& steps) {
    // The steps are keyed Step1, Step2 and so on, counted from 1, and stepCount must agree with
    // them: a step that is counted but absent ends the tutorial.
    engine::Json t = {{"stepCount", steps.size()}, {"steps", engine::Json::object()}};
    for (size_t i = 0; i < steps.size(); ++i) {
        engine::Json s = {{"type", steps[i].type}, {"note", ""}, {"text", steps[i].text}, {"panelX", 0}, {"panelY", -250}};
        // No cells are written as null and not as an empty array, while an unset time leaves its
        // key out altogether.
        s["cells"] = steps[i].cells.empty() ? engine::Json(nullptr) : Cells(steps[i].cells);
        if (!steps[i].time.empty()) s["Time"] = steps[i].time;
        t["steps"]["Step" + std::to_string(i + 1)] = s;
    }
    return t.dump();
}

// Puts the tutorial on the fixed board. The number is the level's own, which matters because one
// level has an extra wait in its tutorial.
BoardHarness::Setup Guided(const std::string& tutorial, int number = 1, BoardHarness::Sketch level = testsupport::Level(9, 20)) {
    return {.level = BoardHarness::KeysLevel(kBoard, level), .number = number,
            .tutorial = tutorial};
}

// The tutorial's first step on screen (it wakes 1.4 s into the level).
bool FirstStep(BoardHarness& board) { return board.game().RunUntil([] { return GuideUI::isGuideIng; }, 3); }

// The next button, once the text panel has slid into its place; the step that follows shows 0.3 s later.
bool Next(BoardHarness& board) {
    // True tells just that the button was there and took the press, so callers check the step or
    // text themselves. Without the button it returns false at once, and the caller's assertion
    // stops the test there.
    board.RunFor(0.45f);
    if (!board.ClickUi("guiWarnBt")) return false;
    board.RunFor(0.35f);
    return true;
}

// The third line from the top is board row 1, so the two marks are cells 1,2 and 1,3. In the
// picture below, the second and third lines mark 2,2 and 1,2.
const char* const kLR = "0 0 0 0\n0 0 0 0\n0 0 2 2\n0 0 0 0";
const char* const kUD = "0 0 0 0\n0 0 2 0\n0 0 2 0\n0 0 0 0";

TEST(Tutorial, AGuidedSwapAdvancesWhetherTheSwapIsAcceptedOrRefused) {
    struct Case {
        const char* name;
        const char* cells;
        const char* clip;
        // The partner of cell 1,2, from which both cases swap.
        int row2, col2;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"left-right, a line", kLR, GuideHandPoint::kClipLR, 1, 3, true},
        {"up-down, refused", kUD, GuideHandPoint::kClipUD, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain step at the end keeps the tutorial open after the swap, so the advance can be
        // seen as step 2.
        BoardHarness board(Guided(Tutorial({{"1", c.cells}, {"0"}})));
        ASSERT_TRUE(FirstStep(board));
        const auto view = board.Tutorial();
        EXPECT_EQ(view.step, 1);
        EXPECT_FALSE(view.next);  // a step with cells hides it
        EXPECT_TRUE(view.hand);
        EXPECT_EQ(view.handClip, c.clip);
        // The hand stands between the two pieces.
        const engine::Vec2 a = board.CellToScreen(1, 2), b = board.CellToScreen(c.row2, c.col2);
        // Pixels are compared with a tolerance of 2, against the middle of the guided pair.
        EXPECT_NEAR(view.handAt.x, (a.x + b.x) / 2, 2);
        EXPECT_NEAR(view.handAt.y, (a.y + b.y) / 2, 2);
        // A cell outside the guided ones takes no touch: no swap.
        EXPECT_FALSE(board.Swap(3, 0, 3, 1));
        EXPECT_EQ(board.Tutorial().step, 1);
        // The swap with 1,3 turns row 1 from "A A B A" into "A A A B" and is accepted; the one
        // with 2,2 makes no line and is taken back. The step advances either way, so a player is
        // not held at a refused swap.
        EXPECT_EQ(board.Swap(1, 2, c.row2, c.col2), c.accepted);
        ASSERT_TRUE(board.RunUntilStill());
        board.RunFor(0.5f);
        EXPECT_EQ(board.Tutorial().step, 2);
        EXPECT_EQ(board.Tutorial().type, "0");
        EXPECT_TRUE(board.Tutorial().next);
    }
}

TEST(Tutorial, StepsWaitForTheirTimeAndTheLastOneStartsTheCrownSpecials) {
    BoardHarness board(Guided(Tutorial({{"0", "", "", "Good!"}, {"0", "", "1.5", "Great!"}, {"0", "", "", "Perfect!"}})));
    ASSERT_TRUE(FirstStep(board));
    // The crown number and the flag are what the crown specials need to start. They are set while
    // the tutorial is on screen, to show that it holds the specials back until its end.
    UserData::DB_BraskCrownNumber(1);
    GameManager::playCrown = true;
    EXPECT_EQ(board.Tutorial().text, "Good!");
    ASSERT_TRUE(board.ClickUi("guiWarnBt"));
    board.RunFor(0.3f);
    EXPECT_TRUE(board.Tutorial().running);  // between the steps the board stays guided
    EXPECT_EQ(board.Tutorial().text, "");
    // The press takes 0.3 s and the step's own time 1.5 s more, so "Great!" is due 1.8 s after the
    // press: still absent at 1.7 s, shown at 1.85 s.
    board.RunFor(1.4f);
    EXPECT_EQ(board.Tutorial().text, "");
    board.RunFor(0.15f);
    EXPECT_EQ(board.Tutorial().text, "Great!");
    ASSERT_TRUE(board.ClickUi("guiWarnBt"));
    board.RunFor(0.35f);
    EXPECT_EQ(board.Tutorial().text, "Perfect!");
    // On the last step the specials are still held. Closing the tutorial sets them off, and merely
    // reaching its last step does not.
    EXPECT_FALSE(board.ui().SendSkillObjX->activeSelf());
    ASSERT_TRUE(board.ClickUi("guiWarnBt"));
    board.RunFor(0.35f);
    EXPECT_FALSE(board.Tutorial().running);
    EXPECT_FALSE(GuideUI::instance);
    EXPECT_TRUE(board.ui().SendSkillObjX->activeSelf());  // the crown specials fly
}

TEST(Tutorial, TheNextButtonAdvancesOnce0_3SecondsAfterItsLastPress) {
    BoardHarness board(Guided(Tutorial({{"0", "", "", "Good!"}, {"0", "", "", "Great!"}, {"0", "", "", "Perfect!"}})));
    ASSERT_TRUE(FirstStep(board));
    ASSERT_TRUE(board.ClickUi("guiWarnBt"));
    board.RunFor(0.2f);
    // The second press, 0.2 s after the first, starts the 0.3 s anew. The step is due at 0.5 s and
    // no longer at 0.3 s, so at 0.4 s the old text still stands and at 0.55 s the new one does.
    ASSERT_TRUE(board.ClickUi("guiWarnBt"));
    board.RunFor(0.2f);
    EXPECT_EQ(board.Tutorial().text, "Good!");
    board.RunFor(0.15f);
    EXPECT_EQ(board.Tutorial().text, "Great!");
    // A further second shows that the first press was replaced and not queued: it would otherwise
    // bring "Perfect!".
    board.RunFor(1);
    EXPECT_EQ(board.Tutorial().text, "Great!");
}

TEST(Tutorial, EachStepTypeShowsItsButtonsAndHighlights) {
    {
        SCOPED_TRACE("a guided swap without cells: the next button, and no piece answers");
        // With no guided cell, no swap can complete the step, so the next button has to be there
        // or the player would be stuck.
        BoardHarness board(Guided(Tutorial({{"1"}, {"0"}})));
        ASSERT_TRUE(FirstStep(board));
        EXPECT_TRUE(board.Tutorial().next);
        EXPECT_FALSE(board.Tutorial().hand);
        // On this board the same swap lines up three A, so its refusal comes from the tutorial and
        // not from the match rules.
        EXPECT_FALSE(board.Swap(1, 2, 1, 3));
        EXPECT_EQ(board.Tutorial().step, 1);
    }
    {
        SCOPED_TRACE("tap anywhere: the first press advances");
        BoardHarness board(Guided(Tutorial({{"11", kLR}, {"0"}})));
        ASSERT_TRUE(FirstStep(board));
        EXPECT_FALSE(board.Tutorial().next);
        // The press lands on 3,0, outside the two marked cells, and still counts: for this type
        // the cells do not limit where to tap.
        board.Press(3, 0);
        board.Release(3, 0);
        board.game().RunFrames(2);
        EXPECT_EQ(board.Tutorial().step, 2);
    }
    {
        SCOPED_TRACE("the targets: the icon is lifted, the next button slides down");
        // A level of type 1 shows its target in the single icon, so the lift can be read from the
        // template's canvas.
        BoardHarness board(Guided(Tutorial({{"2"}, {"0"}}), 1, testsupport::Level(1, 20, R"([{"D": 5}])")));
        ASSERT_TRUE(FirstStep(board));
        EXPECT_TRUE(board.ui().targetItemTemplate->canvas->overrideSorting());
        auto& next = engine::RectTransform::Ensure(*GuideUI::instance->guiWarnBt);
        EXPECT_TRUE(board.Tutorial().next);
        // The button starts above its place and reaches exactly -160 within 0.45 s; a larger y is
        // higher up.
        EXPECT_GT(next.anchoredPosition().y, -160);
        board.RunFor(0.45f);
        EXPECT_FLOAT_EQ(next.anchoredPosition().y, -160);
        ASSERT_TRUE(Next(board));
        // The lift must end with its step, or the icon would keep its own sorting order for the
        // rest of the level.
        EXPECT_FALSE(board.ui().targetItemTemplate->canvas->overrideSorting());
    }
    {
        SCOPED_TRACE("one guided cell in the top row: the hand taps on it");
        // The mark in the first line is board row 3, column 1. With a single cell just game1 is
        // set and game2 stays empty, which selects the tapping clip in place of a swap clip.
        BoardHarness board(Guided(Tutorial({{"1", "0 2 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0"}, {"0"}})));
        ASSERT_TRUE(FirstStep(board));
        EXPECT_TRUE(GuideUI::instance->game1);
        EXPECT_FALSE(GuideUI::instance->game2);
        EXPECT_EQ(board.Tutorial().handClip, GuideHandPoint::kClipClick);
        EXPECT_NEAR(board.Tutorial().handAt.x, board.CellToScreen(3, 1).x, 2);
    }
}

TEST(Tutorial, ItsGridIsReadTopRowFirstAndCoversTheBoard) {
    // One row and one cell more than the board: the board's part is read.
    std::string picture;
    // Ten lines of ten entries for a board of nine by nine. The 2 is in the top line, and the
    // surplus is the column of 1 at the right and the last line.
    for (int i = 0; i < 10; ++i) picture += i == 0 ? "0 0 0 0 2 0 0 0 0 1\n" : "0 0 0 0 0 0 0 0 0 1\n";
    BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(BoardHarness::Uniform(9, 9, "@"), testsupport::Level()),
                                           .tutorial = Tutorial({{"1", picture}, {"0"}})});
    ASSERT_TRUE(FirstStep(board));
    ASSERT_EQ(GuideUI::GuideObj.rows(), 9);
    ASSERT_EQ(GuideUI::GuideObj.cols(), 9);
    EXPECT_EQ(GuideUI::GuideObj.at(8, 4), "2");
    EXPECT_EQ(GuideUI::GuideObj.at(0, 4), "0");
}

TEST(Tutorial, WhileItRunsThePauseButtonAndTheHintsAreOff) {
    BoardHarness board(Guided(Tutorial({{"0"}})));
    ASSERT_TRUE(FirstStep(board));
    // The click itself reaches the button, as the assertion requires; it is the menu that does not
    // open.
    ASSERT_TRUE(board.ClickUi("pause"));
    EXPECT_FALSE(board.MenuShown());
    board.RunFor(3);
    EXPECT_EQ(board.Hint(), "");
}

TEST(Tutorial, SkipClosesItAndTheCrownSpecialsBegin) {
    BoardHarness board(Guided(Tutorial({{"0"}, {"0"}})));
    ASSERT_TRUE(FirstStep(board));
    UserData::DB_BraskCrownNumber(1);
    GameManager::playCrown = true;
    // Skip closes the whole tutorial from step 1 although a second step waits; it does not just
    // move on by one.
    GuideUI::instance->Skip();
    board.game().RunFrames(1);
    EXPECT_FALSE(board.Tutorial().running);
    EXPECT_TRUE(board.ui().bsendskilling);
}

TEST(Tutorial, OnTheLevelThatUnlocksTheRowBoosterTheThirdStepsMoveWaitsBeforeTheFourth) {
    // The level is looked up and not written as a number, so the test follows the unlock level if
    // that is changed.
    const int level = UserData::GetPropsOpenLevel(game::PropsSkillType::PropsSkill_2);
    BoardHarness board(Guided(Tutorial({{"0"}, {"0"}, {"1", kLR}, {"0", "", "", "Great!"}}), level));
    ASSERT_TRUE(FirstStep(board));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Next(board));
    ASSERT_EQ(board.Tutorial().step, 3);
    ASSERT_TRUE(board.Swap(1, 2, 1, 3));
    // Waits until the move is over and the third step's text is gone, so the times below count
    // from there.
    ASSERT_TRUE(board.game().RunUntil([&] { return !board.manager().wait && board.Tutorial().text.empty(); }, 5));
    EXPECT_FALSE(board.Tutorial().hand);
    board.RunFor(1.0f);
    EXPECT_EQ(board.Tutorial().text, "");
    // The fourth step is absent after 1.0 s and there after 1.4 s, well beyond the 0.3 s that
    // usually lies between steps.
    board.RunFor(0.4f);
    EXPECT_EQ(board.Tutorial().text, "Great!");
}

TEST(Tutorial, ABadFileLeavesALevelThatPlays) {
    const std::string good = Tutorial({{"1", kLR}, {"0"}});
    // The JSON cases spoil one thing in a file that is otherwise good, so a failure points at that
    // one thing.
    engine::Json missingText = engine::ParseJson(good);
    missingText["steps"]["Step1"].erase("text");
    engine::Json noCount = engine::ParseJson(good);
    noCount["stepCount"] = "two";
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"not JSON", "{ steps"},
        {"not an object", "[1, 2]"},
        {"a step count that is no integer", noCount.dump()},
        {"a step without its text", missingText.dump()},
        {"a grid narrower than the board", Tutorial({{"1", "0 2 2\n0 0 0\n0 0 0\n0 0 0"}})},
        {"a grid shorter than the board", Tutorial({{"1", "0 0 2 2\n0 0 0 0"}})},
        {"a step missing", R"({"stepCount": 2, "steps": {"Step1": {"type": "0", "note": "", "text": "OK", "panelX": 0, "panelY": 0}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The packer refuses a file that is no JSON object: such a file is one damaged in the data folder.
        const bool damaged = c.file[0] != '{' || c.file == "{ steps";
        // A damaged case builds the board with a valid tutorial first and overwrites the file
        // afterwards. The order matters: the board puts its own file there when it is built, and
        // the tutorial wakes at 1.4 s, so the damage must be in place between the two.
        BoardHarness board(Guided(damaged ? Tutorial({{"0"}}) : c.file));
        if (damaged) {
            std::ofstream out(std::filesystem::path(engine::DataFolder::Root()) / game::MyvelmoraData::kGuideFolder /
                                  game::MyvelmoraData::GuideFileName(1),
                              std::ios::binary | std::ios::trunc);
            // The text is wrapped in the packed form of a data file, so the reader gets past the
            // wrapper and meets the bad content itself.
            out << game::DataPacker::Wrap(c.file);
        }
        // Just past the 1.4 s at which a tutorial wakes, so its absence below means that it was
        // given up and not that it is still to come.
        board.RunFor(1.5f);
        // Step1 of this file is sound and does show. The gap is met just on moving to Step2, so
        // the step has to be pressed away first.
        if (std::string(c.name) == "a step missing") ASSERT_TRUE(Next(board));
        EXPECT_FALSE(board.Tutorial().running);
        EXPECT_FALSE(GuideUI::instance);
        // The swap that makes a line must work again, which shows that the failed tutorial left no
        // cell blocked.
        EXPECT_TRUE(board.Swap(1, 2, 1, 3));
    }
}

// ---- level 1

// Level 1 as shipped, with its tutorial: its pieces layer fixes the candies of the guided swap.
BoardHarness::Setup LevelOneWithItsTutorial() {
    BoardHarness::Setup setup = BoardHarness::Shipped(1);
    setup.tutorial = BoardHarness::ShippedTutorial(1);
    return setup;
}

TEST(Tutorial, LevelOnesTutorialIsPlayedThroughAndTheLevelToItsEnd) {
    BoardHarness board(LevelOneWithItsTutorial());
    ASSERT_TRUE(FirstStep(board));
    EXPECT_EQ(board.Tutorial().type, "1");
    EXPECT_EQ(board.Tutorial().text, "Swap two candies to make a line of three!");
    EXPECT_EQ(board.Tutorial().handClip, GuideHandPoint::kClipLR);
    // The guided candies stand as the level places them: nothing matched at the start.
    const auto rows = BoardHarness::Words(board.Picture());
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(rows[8 - 4].begin() + 2, rows[8 - 4].begin() + 6),
              (std::vector<std::string>{"A", "A", "B", "A"}));
    ASSERT_TRUE(board.Swap(4, 4, 4, 5));
    // Waits for the next step itself and not for a fixed time, since the match and the falls after
    // it have to finish first.
    ASSERT_TRUE(board.game().RunUntil([&] { return board.Tutorial().type == "2"; }, 5));
    // How the targets are shown depends on the level's type: either the single icon is lifted or
    // the list is on screen.
    EXPECT_TRUE(board.ui().targetItemTemplate->canvas->overrideSorting() || board.ui().NewTargetListObj->activeSelf());
    ASSERT_TRUE(Next(board));
    EXPECT_EQ(board.Tutorial().type, "0");
    ASSERT_TRUE(Next(board));
    EXPECT_FALSE(board.Tutorial().running);
    EXPECT_TRUE(board.PlayToEnd());
    // Winning and losing both pass: the claim is that the level reaches an end after its tutorial,
    // not how it ends.
    EXPECT_TRUE(board.OpenPanel() == "WinPanel" || board.OpenPanel() == "LosePanel") << board.OpenPanel();
}

} // namespace

// ---- booster steps

namespace {

// A tap on a cell as a player makes it, for an armed booster.
void TapCell(BoardHarness& board, int row, int col) {
    // Press and release are followed by two frames, so the game has handled the tap before the
    // caller looks at the board.
    board.Press(row, col);
    board.Release(row, col);
    board.game().RunFrames(2);
}

BoardHarness::Setup LevelEightWith(const std::string& tutorial) {
    BoardHarness::Setup setup = BoardHarness::Shipped(8);
    setup.tutorial = tutorial;
    return setup;
}

TEST(Tutorial, LevelEightsHammerTutorialLiftsTheButtonThenGuidesTheHammerOntoItsCell) {
    // The player's progress is set before the board is built, so it is already in place when the
    // booster buttons are set up.
    UserData::DB_PassLevel(8);
    BoardHarness board(LevelEightWith(BoardHarness::ShippedTutorial(8)));
    ASSERT_TRUE(FirstStep(board));
    EXPECT_EQ(board.Tutorial().type, "3");
    EXPECT_EQ(GuideUI::propsIndex, 0);
    game::PropsSkill* hammer = board.ui().propsSkills[0].Get();
    EXPECT_TRUE(hammer->canvas->overrideSorting());  // lifted over the mask
    // The button's position is in world units and the hand's in window pixels, so it is converted
    // before the two are compared.
    const engine::Vec2 button = engine::Canvas::WorldToWindow(hammer->transform().position());
    EXPECT_TRUE(board.Tutorial().hand);
    EXPECT_NEAR(board.Tutorial().handAt.x, button.x, 2);
    EXPECT_NEAR(board.Tutorial().handAt.y, button.y, 2);
    // Another booster's button lies under the mask: its press does nothing.
    board.RunFor(0.5f);
    // The tap may or may not be reported as taken; the check fails just if the other booster also
    // ends up armed.
    EXPECT_FALSE(board.TapBooster(game::PropsSkillType::PropsSkill_1) && board.BoosterState(game::PropsSkillType::PropsSkill_1).armed);
    EXPECT_EQ(board.Tutorial().type, "3");

    // Arming the hammer is itself what completes the first step. The button's lift ends with it,
    // and the hand moves on to the guided cell.
    ASSERT_TRUE(board.TapBooster(game::PropsSkillType::PropsSkill_0));
    board.RunFor(0.1f);
    EXPECT_EQ(board.Tutorial().type, "6");
    EXPECT_TRUE(board.BoosterState(game::PropsSkillType::PropsSkill_0).armed);
    EXPECT_FALSE(hammer->canvas->overrideSorting());
    EXPECT_NEAR(board.Tutorial().handAt.x, board.CellToScreen(4, 4).x, 2);
    // Only the guided cell takes the hammer.
    const std::string before = board.Picture();
    // A tap on the neighbouring cell must leave the picture as it was, with the hammer armed but
    // not spent.
    TapCell(board, 4, 3);
    EXPECT_EQ(board.Picture(), before);
    board.RunFor(0.5f);  // the next press counts 400 ms after a release
    TapCell(board, 4, 4);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_FALSE(board.Tutorial().running);
    EXPECT_NE(board.Picture(), before);
    EXPECT_TRUE(board.WaitUntilPlayable());
}

TEST(Tutorial, AHammerUsedInACellStepAdvancesTwice) {
    UserData::DB_PassLevel(8);
    // The single mark, in the fifth line and fifth place, is cell 4,4. Two text steps follow so
    // that one advance and two advances end on different texts.
    BoardHarness board(LevelEightWith(Tutorial({{"3"}, {"6", "0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n"
                                                               "0 0 0 0 0 0 0 0 0\n0 0 0 0 1 0 0 0 0\n0 0 0 0 0 0 0 0 0\n"
                                                               "0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0"},
                                                {"0", "", "", "Good!"}, {"0", "", "", "Great!"}})));
    ASSERT_TRUE(FirstStep(board));
    board.RunFor(0.5f);
    // Arming the hammer completes step 1, so the tap on the cell is made in step 2. The two
    // advances from there lead to step 4.
    ASSERT_TRUE(board.TapBooster(game::PropsSkillType::PropsSkill_0));
    board.RunFor(0.1f);
    TapCell(board, 4, 4);
    ASSERT_TRUE(board.RunUntilStill());
    board.RunFor(0.5f);
    // The booster's cell step advances, and the end of its move once more: "Good!" is passed over.
    EXPECT_EQ(board.Tutorial().text, "Great!");
}

} // namespace
