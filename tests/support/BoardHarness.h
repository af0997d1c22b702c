#pragma once
// The board scene of one level, headless, for a board scenario in a few lines:
//
//   BoardHarness board(BoardHarness::KeysLevel("A B .\nC*H _ A"));
//   EXPECT_EQ(board.Picture(), "A B .\nC*H _ A");
//
// It packs a private data folder (the shipped tables with the scenario's extra rows, its level and
// drop files) through the real packer, selects the level, loads the board scene on a 540 x 960 screen
// with the given seed and runs the virtual clock until the board is built. The level's first drop
// pass comes 0.4 s later, as in the game: RunUntilStill runs through it and the falls and refills it
// brings. A scripted drop file (Setup::drops, see Drops) fixes what the refill brings.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/board/BoardGrid.h"
#include "data/LevelResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "support/GameHarness.h"

namespace game {
class DownGeneration;
class GameManager;
class GameUI;
class GridvelmoraGeneration;
class Obj;
class ObjGevelmoraneration;
class RemoveManager;
class TopvelmoraGeneration;
class levelmanagersCandy;
class SkillManager;
enum class SkilltarvinType : int;
enum class PropsSkillType : int;
} // namespace game

namespace testsupport {

class BoardHarness {
public:
    struct Setup {
        std::string level = "";  // the JSON of the selected level's layout ("" = none)
        std::string drops = "";  // its scripted drops ("" = none)
        // Extra table rows {table, "key|cell|..."}: a row replaces the table's row of its key, or is added.
        std::vector<std::pair<std::string, std::string>> rows = {};
        int number = 1;  // the selected level
        uint32_t seed = 1;
        std::map<int, std::string> layouts = {};  // further layouts, by level number
        std::map<int, std::string> dropFiles = {};
        // The board scene builds its display before the board and its controller (the engine must
        // still give the controller its first frame first).
        bool displayFirst = false;
        // Every board scene built (a retry, a level from the map) starts the generator from the seed,
        // as the first one does, so that boards of one run compare with those of fresh runs.
        bool seedEachBoard = false;
        // Called just before the board scene first loads, the game booted (a play's recorder begins).
        std::function<void()> beforeScene = {};
        engine::Vec2 screen = {540, 960};  // the window, in pixels
        // The scene loaded first, by its name ("" the board scene; another scene is loaded and given its
        // first frame, and the board's accessors have nothing to show until a board is loaded).
        std::string firstScene = "";
        // The selected level's tutorial file ("" = none: no tutorial is packed, shipped ones neither).
        std::string tutorial = "";
    };
    // A swap of two neighbouring cells.
    struct Move {
        int row1 = -1, col1 = -1, row2 = -1, col2 = -1;
    };
    // Layers as pictures: rows top first, separated by line feeds; cells separated by spaces. A layer
    // left empty is all "N" (pieces: all random candies); the floor gives the board's size. A piece
    // cell without "#" is short for a whole cell text: "@" a random candy, "_" a cell left empty, a
    // key a placed piece, and a key with "*H", "*V", "*L" or "*X" that piece made a row, column, L or
    // plane special ("C*H" is "C#@#1#@#"); "G*C" is the colour bomb "G".
    struct Sketch {
        std::string floor;
        std::string cover = "";
        std::string portals = "";
        std::string pieces = "";
        std::string underTile = "";
        std::string collectables = "";
        int type = 9;
        int moves = 20;
        std::string targets = R"([{"A": 10}])";
        std::string weights = R"({"A": 1, "B": 1, "C": 1, "D": 1, "E": 1})";
    };
    static std::string LevelJson(const Sketch& sketch);
    // A picture's cells, top row first (blank lines left out).
    static std::vector<std::vector<std::string>> Words(const std::string& picture);
    // A level whose board is a picture in the form Picture() shows: "." a hole, "_" an empty cell, "@"
    // a random candy, else a piece as in a Sketch's pieces. The other settings come from `base`.
    static std::string KeysLevel(const std::string& picture, Sketch base);
    static std::string KeysLevel(const std::string& picture);
    // The full cell text of a piece cell written short.
    static std::string PieceCell(const std::string& word);
    // The letter of a special in a picture ("H" for a row special; "?" for none).
    static const char* KindLetter(game::SkilltarvinType kind);
    // A scripted-drop file from a picture of the board's size (top row first, one key per cell). A
    // column's new pieces take its keys from the bottom row up, one per new piece; "@" asks for a
    // random candy.
    static std::string Drops(const std::string& picture);
    // The picture with a row of holes above it, so that no column refills.
    static std::string Roofed(const std::string& picture);
    // A picture of rows x cols cells, all `cell`.
    static std::string Uniform(int rows, int cols, const std::string& cell = "X");

    // The shipped level of that number with its drop file, as the game packs them.
    static Setup Shipped(int number, uint32_t seed = 1);
    // The shipped tutorial of a level ("" when it has none).
    static std::string ShippedTutorial(int number);

    explicit BoardHarness(Setup setup);
    explicit BoardHarness(std::string levelJson) : BoardHarness(Setup{.level = std::move(levelJson)}) {}
    ~BoardHarness();
    BoardHarness(const BoardHarness&) = delete;
    BoardHarness& operator=(const BoardHarness&) = delete;

    // The board's objects.
    game::levelmanagersCandy& level() const;
    game::GridvelmoraGeneration& grid() const;
    game::TopvelmoraGeneration& covers() const;
    game::DownGeneration& downs() const;
    game::ObjGevelmoraneration& pieces() const;
    game::BoardGrid<engine::Ref<game::Obj>>& objArray() const;
    game::RemoveManager& removal() const;
    game::GameUI& ui() const;
    game::GameManager& manager() const;
    game::SkillManager& skills() const;

    // The test provokes error lines that contain this text (see GameHarness::ExpectError).
    void ExpectError(const std::string& part) { game_.ExpectError(part); }

    // Why the level did not start, if it did not ("" when it started).
    std::exception_ptr LoadError() const;
    std::string LoadErrorText() const;

    // The board, row H - 1 first: "." a hole, "_" an empty floored cell, else the piece's key with
    // its special after "*" ("C*H": X plane, H row, V column, L, T, C colour bomb); a cover follows
    // in brackets ("_[B]", "A[B1]").
    std::string Picture() const;
    // The layers under the pieces, row H - 1 first: "." a hole, "_" no tile, else the tile's key, with
    // "?" after a spread tile not shown yet ("NDD1?"); a buried collectable follows after "/" on every
    // cell of its footprint ("ICE2/C4", "_/C4").
    std::string UnderPicture() const;
    // Per cell: piece key, special, cover, and the tile and collectable where there are some.
    uint64_t Hash() const;

    // The target icons shown, in order, with their counts: (key, count); the single target's key is "".
    std::vector<std::pair<std::string, int>> Targets() const;

    // The colour lock head on a cell: the tokens it still needs (-1 for no head there).
    int LockCount(int row, int col) const;
    // The colour launcher on its anchor cell: the candies it still wants (-1 for none there).
    int LauncherMax(int row, int col) const;
    // A layered obstacle (plate, blocker, piggy bank, grass box) on its anchor cell: the layers it has left (-1 for none there).
    int LayersLeft(int row, int col) const;
    // A slot obstacle on its anchor cell: the colour bottle's waiting slots, the four-colour box's open
    // ones, the hits the nest and the lamp still take (-1 for none there).
    int SlotsLeft(int row, int col) const;
    // The lamp on its anchor cell: its colour number and the candy letter it takes ("3 C"); "" for none.
    std::string Lamp(int row, int col) const;
    // A special's hit on a cell as its routine makes it (SkillManager::RemoveObj), of the kind and id;
    // false when the cell holds no piece.
    bool HitAt(int row, int col, game::SkilltarvinType kind, const std::string& skillid);

    // The piece on a cell, or none; its id (the number of its set-up, 0 for none); the cell of an id,
    // or (-1, -1) when no piece of the grid has it.
    game::Obj* PieceAt(int row, int col) const;
    int64_t IdAt(int row, int col) const;
    engine::Vec2 CellOf(int64_t id) const;

    // Takes the piece off a cell (its object goes at the end of the frame).
    void Empty(int row, int col);
    // Sets a fresh piece of the key up on a cell through the pool, in place of the piece there.
    game::Obj& PutPiece(int row, int col, const std::string& key, int createSkill = -1);

    // A swap as a player makes it: once the board takes touches (WaitUntilPlayable), a press on the
    // first cell, a drag in three steps to the second and the release there, through the engine's
    // input. True when the level controller accepted the swap (and spent the move).
    bool Swap(int row1, int col1, int row2, int col2);
    bool Swap(const Move& m) { return Swap(m.row1, m.col1, m.row2, m.col2); }
    // Runs the clock until the board takes a touch: the level has started and its first passes have
    // handed over, no busy flag is set, the level is neither won nor paused, no panel is on screen,
    // and 400 ms have passed since the last release.
    bool Playable() const;
    bool WaitUntilPlayable(float timeoutSeconds = 10);
    // The first swap, cells from the bottom row up and from the left, each with its right neighbour,
    // then the one above, that the move finder takes for a move (PD_CanRemoveAndSkill, either piece
    // moving: a line of three, or a special beside the other piece); none when there is none.
    std::optional<Move> FindMove() const;
    // The cells the hint frames show ("4,3 4,4"), "" while they are hidden.
    std::string Hint() const;
    // The dead-board test finds no move.
    bool DeadBoard() const;
    // The out-of-moves offer: whether it is on screen, and its price.
    struct OfferState {
        bool open = false;
        int price = 0;
    };
    OfferState Offer() const;
    // The offer's coin button and its give-up button, tapped through the engine's input; false when no
    // offer is on screen. BuyMoves runs on until the panel has gone (true) or stays (false: too few
    // coins).
    bool BuyMoves();
    bool GiveUp();
    // Plays `count` found swaps, each once the board takes touches and has come to rest; false when one
    // cannot be played.
    bool PlaySwaps(int count);
    // Plays found swaps (FindMove, or the chooser's) until the win or the loss panel opens, declining the
    // out-of-moves offer; false when the board has no move left or the level does not end within
    // maxMoves swaps.
    bool PlayToEnd(int maxMoves = 200, float timeoutSeconds = 600, const std::function<std::optional<Move>()>& choose = {});

    // The tutorial as the player sees it: whether a step is active, the step shown (stepNumber - 1) and
    // its type, the panel's text, the next button, and the pointing hand with its clip and its place in
    // window pixels.
    struct TutorialView {
        bool running = false;
        int step = 0;
        std::string type = "";
        std::string text = "";
        bool next = false;
        bool hand = false;
        std::string handClip = "";
        engine::Vec2 handAt;
    };
    TutorialView Tutorial() const;
    // The mascot's clip on its track, whether the pause menu and the advert bubble are on screen.
    std::string MascotClip() const;
    bool MenuShown() const;
    bool BubbleShown() const;

    // The level's state.
    int MovesLeft() const;
    int Score() const;
    int Stars() const;
    bool IsWon() const;
    game::GameEndState EndState() const;
    // The panel on top of the normal layer ("WinPanel", "LosePanel"), or "" when none is open.
    std::string OpenPanel() const;
    // The panel of that class name is on screen and not closing (any layer but the toasts').
    bool PanelShown(const std::string& name) const;
    // The player's lives and coins.
    int Lives() const;
    int Coins() const;
    // A tap on a level's button of the map (ClickUi); false when the map shows none.
    bool TapLevel(int level);
    // Runs until a board of that level has started (its controller new since the call), the loading
    // screen has gone and the board takes touches; false when none does within the time.
    bool WaitForLevel(int level, float timeoutSeconds = 8);
    // A tap on a special as a player makes it: once the board takes touches, a press and a release on
    // the cell through the engine's input. True when the level controller fired the special (and spent
    // the move); false, and nothing tapped, when the cell holds no special.
    bool Tap(int row, int col);
    // The game time of the frame in which the controller took the last Swap or Tap (0 before any).
    double ActionTime() const { return actionTime_.value_or(0); }

    // Every skill hit since the board started (or since ClearLogs), in order: the cell, the kind, the
    // skill id, the cell of the special it came from ((-1, -1) none), how it landed ("hit" through the
    // specials' hit, "removed" by a routine's own removal, "tile" on an under-tile) and the game time.
    struct Hit {
        int row = 0, col = 0;
        game::SkilltarvinType kind{};
        std::string id = "";
        int fromRow = -1, fromCol = -1;
        std::string how = "";
        double time = 0;
    };
    const std::vector<Hit>& Hits() const { return hits_; }
    // The same as text, one line per hit: "hit 0,3 H_SKILL HVms-rr from 0,0", "removed 0,0 T_SKILL 0"
    // (ids by their form: IdForm; "-" for an empty id).
    std::vector<std::string> HitLog() const;
    // An id by its form: the millisecond as "ms", the number after it as "rr" ("LTms-rr", "ms-rr-H_SKILL",
    // "TTms"); other ids as they are.
    static std::string IdForm(const std::string& id);

    // What the board did since it started (or since ClearLogs): the sounds played (by clip file name,
    // "combo_sound1"), the goal-credit requests ("9 A A 0": level type, key, target icon's key, crush
    // index; "-" for an empty key or no icon), the pieces the pet tasks were told of, the drop requests.
    // Sounds() leaves out what the flights to the targets and the praise play (AllSounds() keeps them),
    // so that a scenario lists the sounds of its pieces.
    std::vector<std::string> Sounds() const;
    std::vector<std::string> AllSounds() const;
    std::vector<std::string> Credits() const;
    // The targets the board's layers counted at once, without a flight (a tile's or a cover's key, the
    // shown jam "velmoraNDD1"), in order.
    std::vector<std::string> Reports() const;
    std::vector<std::string> Pets() const;
    int DropRequests() const;
    void ClearLogs();

    // Input at cells, in window pixels through the engine's input.
    engine::Vec2 CellToScreen(int row, int col) const;
    void Press(int row, int col);
    void Drag(int row, int col);
    void Release(int row, int col);
    // Taps the middle of the active UI object of that name (the first found, scene roots in order)
    // through the engine's input and runs the two frames of the tap; false when none is shown.
    bool ClickUi(const std::string& name);

    // The in-level booster buttons under the board (BoardHarnessBoosters.cpp). TapBooster taps the
    // button of the booster through the engine's input (as ClickUi); false when it is not shown. The
    // booster's cell is then tapped with Press and Release.
    bool TapBooster(game::PropsSkillType type);
    struct BoosterView {
        bool shown = false;   // the button is on screen
        bool locked = false;  // the lock, with "Lv." and the unlock level in `level`
        bool free = false;    // the free tag of the unlock level
        bool armed = false;   // the glow: the booster waits for its cell
        bool add = false;     // the add sign of an empty stock
        bool banner = false;  // the banner over the board shows this booster
        std::string count = "", level = "";  // the count badge's text ("" hidden), the lock's level text
        std::string clip = "";  // the clip playing ("" none)
    };
    BoosterView BoosterState(game::PropsSkillType type) const;

    // What the planes did since the board started (or since ClearLogs), in order: "launch" (the world
    // point it starts from, x and y), "target" (the cell it chose; -1, -1 none), "land" (the cell), and
    // the hits without a source special of kind X_SKILL ("hit <id>": the landing's, the neighbours'
    // blast, a booster's), each with its game time.
    struct PlaneEvent {
        float x = 0, y = 0;
        game::SkilltarvinType kind{};
        std::string what = "";
        double time = 0;
    };
    const std::vector<PlaneEvent>& Planes() const { return planes_; }
    // "target 3,4", "land 3,4", "hit 3,4 0", "hit 2,1 ms" (a blast's bare game millisecond) ... (launches
    // left out; other ids by their form, IdForm).
    std::vector<std::string> PlaneLog() const;
    // A plane's reservation of the cell (SkillManager::xArray).
    bool Reserved(int row, int col) const;

    // The effects playing: every active copy under the effects container, in order, by its name
    // without "(Clone)", with the seconds until it goes (< 0: it takes itself away), its place under
    // the container and its turn about z.
    struct Effect {
        std::string name = "";
        float left = 0;
        engine::Vec3 at;
        float turn = 0;
        const engine::GameObject* object = nullptr;
    };
    std::vector<Effect> Effects() const;
    // The removal bursts waiting in their pool.
    int EffectsIdle() const;
    // Tokens of the flights to the targets in the air.
    int Tokens() const;
    // The camera's shakes since the board started.
    int Shakes() const;
    // A key pressed as the keyboard gives it, seen in the next frame ("a", "5", "escape").
    void PressKey(const std::string& name) { game_.runner().PressKey(name); }

    // The clock.
    int RunFor(float seconds) { return game_.RunFor(seconds); }
    // Nothing moves: the start routine is done, every effect has ended, no drop pass, removal pass,
    // swap test, shuffle or lone special's routine runs, no special plays (no busy flag, no colour-bomb run or
    // queued bomb, no routine of the specials), no piece moves, falls or is being removed (a special
    // left waiting to fire may wait), no piece has a fall planned, a landing test or portal pass
    // pending or a tween running, and no piece waits for its collection test; no routine of spreading
    // tiles, pots or groups runs, no tile grows in, no hat clears the board, no magic ball sweeps, no
    // trap's credit is under way, the obstacles' turn after the last move is done, and no token is in
    // the air (a projectile, or a volley, waiting for a cell is still); no bottle waits for its burst,
    // no four-colour box's lid is up, and no lamp flashes, steps to its next colour or fades.
    bool Still() const;
    bool RunUntilStill(float timeoutSeconds = 10);
    // Runs the level's start and its first drop passes until the board is still, then forgets the
    // logs: the board as the player first finds it. False when it does not settle.
    bool Settle(float timeoutSeconds = 10);
    GameHarness& game() { return game_; }

private:
    // An assets folder of the shipped art and a short silent clip for every sound of the sound table, so
    // that every sound the board plays is heard by the recording audio device.
    static void UseSilentSounds();

    GameHarness game_;
    std::optional<double> actionTime_;
    std::string folder_ = "";
    std::vector<Hit> hits_;
    std::vector<PlaneEvent> planes_;
    std::vector<std::string> reports_;
    size_t soundsFrom_ = 0, creditsFrom_ = 0, petsFrom_ = 0;
    int dropsFrom_ = 0;
};

// The settings of a level written as a picture (BoardHarness::KeysLevel): its type, moves and targets.
inline BoardHarness::Sketch Level(int type = 9, int moves = 20, const std::string& targets = R"([{"A": 10}])") {
    return {.floor = "", .type = type, .moves = moves, .targets = targets};
}

} // namespace testsupport
