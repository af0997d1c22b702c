/*
 * Runs a real board without a window for tests, from levels written as small text pictures. The
 * static helpers turn a picture or a Sketch into level and drop files. The constructor writes them
 * with the shipped tables into a temporary folder, packs that folder, points the game's data there
 * and loads the board scene. Tests then press cells, read the board back as pictures or counts,
 * and let time pass until Still finds nothing moving. Watchers installed at the end of the
 * constructor fill the logs of hits, planes and reports, which Settle empties.
 */
#include "support/BoardHarness.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "play/BoardHud.h"
#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "data/DataPacker.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/flow/BoardScene.h"
#include "play/flow/CameraShake.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/ProjectileFlight.h"
#include "play/pieces/Obj_HDJ.h"
#include "play/pieces/Obj_MQ.h"
#include "play/flow/fxpool.h"
#include "play/flow/GameManager.h"
#include "play/flow/PlayChecks.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/Obj_BP.h"
#include "play/pieces/Obj_NT.h"
#include "play/pieces/Drill.h"
#include "play/pieces/TokenBox.h"
#include "play/pieces/Obj_CX.h"
#include "play/pieces/Obj_NW.h"
#include "play/pieces/Obj_TM.h"
#include "play/pieces/Obj_YS.h"
#include "play/pieces/Obj_panzi.h"
#include "play/pieces/obj_blq.h"
#include "play/pieces/obj_deng.h"
#include "data/DataGameDown.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "shell/GameBoot.h"
#include "shell/MyResources.h"
#include "shell/SceneType.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// The table text with each extra row replacing the row of its key, or added at the end.
std::string WithRows(const std::string& text, const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const std::string& row : rows) {
        // The key is the text before the first bar, so the row "a|2" replaces a line "a|1". A row
        // without a bar is its own key.
        const std::string key = row.substr(0, row.find('|'));
        bool replaced = false;
        // Starts at the third line, so the two lines at the head of a table are never replaced.
        // The search ends at the first match.
        for (size_t i = 2; i < lines.size() && !replaced; ++i)
            if (lines[i].substr(0, lines[i].find('|')) == key) replaced = (lines[i] = row, true);
        if (!replaced) lines.push_back(row);
    }
    std::string out;
    // Newlines go between lines only, so a newline at the end of the table text is dropped.
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// An empty picture gives a full layer of H by W cells of the fill word. A picture that is given is
// used as it stands, without a check of its size against the floor.
engine::Json Layer(const std::string& picture, size_t H, size_t W, const std::string& fill) {
    std::vector<std::vector<std::string>> cells = BoardHarness::Words(picture);
    if (cells.empty()) cells.assign(H, std::vector<std::string>(W, fill));
    return cells;
}

// Works like Layer, but passes each word through PieceCell, so an empty picture ends up as cells
// of "@#@#0#@#".
engine::Json PieceLayer(const std::string& picture, size_t H, size_t W) {
    std::vector<std::vector<std::string>> cells = BoardHarness::Words(picture);
    if (cells.empty()) cells.assign(H, std::vector<std::string>(W, "@"));
    for (auto& row : cells)
        for (std::string& cell : row) cell = BoardHarness::PieceCell(cell);
    return cells;
}

} // namespace

// Picture writes these letters after the star of a special piece, so changing one changes the
// pictures that tests compare.
const char* BoardHarness::KindLetter(game::SkilltarvinType kind) {
    switch (kind) {
    case game::SkilltarvinType::X_SKILL: return "X";
    case game::SkilltarvinType::H_SKILL: return "H";
    case game::SkilltarvinType::V_SKILL: return "V";
    case game::SkilltarvinType::L_SKILL: return "L";
    case game::SkilltarvinType::T_SKILL: return "T";
    case game::SkilltarvinType::C_SKILL: return "C";
    default: return "?";
    }
}

// Splits on any run of spaces and drops blank lines, so a picture may start with a newline and be
// lined up or indented freely.
std::vector<std::vector<std::string>> BoardHarness::Words(const std::string& picture) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream lines(picture);
    for (std::string line; std::getline(lines, line);) {
        std::stringstream words(line);
        std::vector<std::string> row;
        for (std::string cell; words >> cell;) row.push_back(cell);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

std::string BoardHarness::LevelJson(const Sketch& s) {
    const auto floor = BoardHarness::Words(s.floor);
    // The floor picture sets the size of the board, with the width taken from its first row.
    // Layers left empty are filled to this size.
    const size_t H = floor.size(), W = floor.empty() ? 0 : floor[0].size();
    // Targets and weights are JSON text in the sketch and are parsed here, so bad text fails
    // before a level is made.
    engine::Json settings = {{"moves", s.moves}, {"type", s.type}, {"target", engine::ParseJson(s.targets)}};
    if (s.type == 10) settings["bosstime"] = 60;
    engine::Json board = {{"size", {{"width", W}, {"height", H}}},
                          {"floor", floor},
                          {"cover", Layer(s.cover, H, W, "N")},
                          {"underTile", Layer(s.underTile, H, W, "N")},
                          {"pieces", PieceLayer(s.pieces, H, W)},
                          {"collectables", Layer(s.collectables, H, W, "N")},
                          {"portals", Layer(s.portals, H, W, "N")}};
    engine::Json level = {{"name", "scenario"},
                          {"settings", settings},
                          {"spawnWeights", engine::ParseJson(s.weights)},
                          {"board", board}};
    return level.dump(2);
}

std::string BoardHarness::PieceCell(const std::string& word) {
    // A word with a hash is already a full level cell and passes unchanged, which lets a picture
    // hold cells that the short forms can't express.
    if (word.find('#') != std::string::npos) return word;
    if (word == "@") return "@#@#0#@#";
    if (word == "_") return "@#@#0#G#";
    // Without a star the word is a plain key: "R" becomes "R#@#@#@#". With one, "R*H" splits into
    // key R and kind H and becomes "R#@#1#@#".
    const size_t star = word.find('*');
    if (star == std::string::npos) return word + "#@#@#@#";
    const std::string key = word.substr(0, star), kind = word.substr(star + 1);
    // Handled before the table, which has no entry for C: "G*C" gives the same cell as plain "G",
    // while C on any other key throws below.
    if (key == "G" && kind == "C") return "G#@#@#@#";
    const std::map<std::string, std::string> ids = {{"H", "1"}, {"V", "2"}, {"L", "3"}, {"X", "4"}};
    const auto id = ids.find(kind);
    // KindLetter can also print T, but no cell makes it, so "R*T" throws here and doesn't quietly
    // become a plain piece.
    if (id == ids.end()) throw std::invalid_argument("no level cell makes the special of \"" + word + "\"");
    return key + "#@#" + id->second + "#@#";
}

// Makes floor and pieces from one picture, where "." is a hole: "R . G" gives the floor "X N X"
// and the pieces "R @ G". Both replace what base held; its other settings are kept.
std::string BoardHarness::KeysLevel(const std::string& picture, Sketch base) {
    std::string floor, pieces;
    for (const auto& row : BoardHarness::Words(picture)) {
        for (size_t c = 0; c < row.size(); ++c) {
            const bool hole = row[c] == ".";
            floor += (c ? " " : "") + std::string(hole ? "N" : "X");
            pieces += (c ? " " : "") + (hole ? std::string("@") : row[c]);
        }
        floor += "\n";
        pieces += "\n";
    }
    base.floor = floor;
    base.pieces = pieces;
    return LevelJson(base);
}

std::string BoardHarness::KeysLevel(const std::string& picture) { return KeysLevel(picture, Sketch{.floor = ""}); }

std::string BoardHarness::Drops(const std::string& picture) {
    return engine::Json{{"obj", BoardHarness::Words(picture)}}.dump(2);
}

std::string BoardHarness::Roofed(const std::string& picture) {
    // Puts one row of holes on top, as wide as the first row: "R G" becomes ". ." above "R G". The
    // pictures run from the top row down, so the new row is the highest.
    const auto rows = BoardHarness::Words(picture);
    std::string roof;
    for (size_t c = 0; c < (rows.empty() ? 0 : rows[0].size()); ++c) roof += (c ? " ." : ".");
    return roof + "\n" + picture;
}

// Ends each row with a newline and no space before it: two rows of three X cells give "X X X"
// twice.
std::string BoardHarness::Uniform(int rows, int cols, const std::string& cell) {
    std::string out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) out += cell + (c + 1 < cols ? " " : "\n");
    return out;
}

BoardHarness::Setup BoardHarness::Shipped(int number, uint32_t seed) {
    const fs::path content = fs::path(SourceRoot()) / "content";
    const std::string name = "level_" + std::to_string(number) + ".json";
    // The seed goes into the setup with the files, so the same number and seed describe the same
    // start.
    return {.level = ReadFile(content / "levels" / name), .drops = ReadFile(content / "drops" / name), .number = number,
            .seed = seed};
}

std::string BoardHarness::ShippedTutorial(int number) {
    const fs::path file = fs::path(SourceRoot()) / "content" / "tutorials" / ("level_" + std::to_string(number) + ".json");
    std::error_code ec;
    // A level without a tutorial gives an empty string, which the constructor takes as "write no
    // tutorial file".
    return fs::exists(file, ec) ? ReadFile(file) : "";
}

// Goes through fixed stages: write the content, pack it, point the game at the result, register
// the scenes, load one, and install the watchers. The later stages read what the earlier ones set
// up, so their order can't be changed freely.
BoardHarness::BoardHarness(Setup setup) : game_(kDefaultUtcMs, 0, setup.seed) {
    static int counter = 0;
    // The process id keeps test programs that run side by side apart, and the counter does the
    // same for several boards in one program.
    const fs::path root = fs::temp_directory_path() /
                          ("board_harness_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
    folder_ = root.string();
    // Clears what an earlier run with the same process id may have left, so old files can't get
    // into the pack.
    fs::remove_all(root);
    const fs::path content = root / "content", data = root / "data";

    std::map<std::string, std::vector<std::string>> extra;
    for (const auto& [table, row] : setup.rows) extra[table].push_back(row);
    for (const auto& entry : fs::directory_iterator(fs::path(SourceRoot()) / "content" / "tables")) {
        const std::string table = entry.path().stem().string();
        // The shipped tables decide what is written, so extra rows for a table that has no shipped
        // file are not used.
        WriteFile(content / "tables" / entry.path().filename(), WithRows(ReadFile(entry.path()), extra[table]));
    }
    // A single level or drop text takes the place of an entry with the same number in layouts or
    // dropFiles.
    if (!setup.level.empty()) setup.layouts[setup.number] = setup.level;
    if (!setup.drops.empty()) setup.dropFiles[setup.number] = setup.drops;
    for (const auto& [n, text] : setup.layouts) WriteFile(content / "levels" / ("level_" + std::to_string(n) + ".json"), text);
    for (const auto& [n, text] : setup.dropFiles) WriteFile(content / "drops" / ("level_" + std::to_string(n) + ".json"), text);
    if (!setup.tutorial.empty())
        WriteFile(content / "tutorials" / ("level_" + std::to_string(setup.number) + ".json"), setup.tutorial);
    const std::vector<std::string> problems = game::DataPacker::Pack(content.string(), data.string());
    if (!problems.empty()) {
        std::string all;
        for (const std::string& p : problems) all += "\n  " + p;
        std::error_code ec;
        // The destructor doesn't run when a constructor throws, so the folder is removed here. The
        // error code keeps a failed removal from hiding the packing problems.
        fs::remove_all(root, ec);
        throw std::runtime_error("the board's data do not pack:" + all);
    }
    // Set before the level is selected and a scene is loaded, so that both work on the packed test
    // data.
    engine::DataFolder::SetRoot(data.string());
    UseSilentSounds();

    engine::Screen::SetSize(int(setup.screen.x), int(setup.screen.y));
    game::UserData::DB_SelectLevel(setup.number);
    game::GameBoot::RegisterAll();
    // Comes after RegisterAll, so that this builder takes the place of the board scene registered
    // there.
    if (setup.displayFirst || setup.seedEachBoard)
        engine::SceneManager::Register(game::SceneName(game::SceneType::velmoragamein),
                                       [displayFirst = setup.displayFirst, reseed = setup.seedEachBoard, seed = setup.seed] {
            // Seeding inside the builder gives each load of the board the same random numbers,
            // however many were drawn before it.
            if (reseed) engine::Random::InitState(seed);
            if (!displayFirst) return game::BoardScene::Build();
            // Here the display exists before the board does, and Wire joins the two afterwards.
            engine::GameObject* display = game::BoardScene::BuildDisplay();
            game::BoardScene::Wire(game::BoardScene::BuildBoard(), display);
        });
    if (setup.beforeScene) setup.beforeScene();
    // A start in another scene returns early: no watcher is installed, so the logs stay empty, and
    // the board's objects can't be read until the board scene is loaded.
    if (!setup.firstScene.empty()) {
        engine::SceneManager::LoadSceneNow(setup.firstScene);
        game_.RunFrames(1);
        return;
    }
    engine::SceneManager::LoadSceneNow(game::SceneName(game::SceneType::velmoragamein));
    game_.RunFrames(1);
    // The board is built in the first frame; the level's first drop pass follows 0.4 s later.
    game_.RunUntil([this] { return !manager().Starting() || pieces().isInitEnd; }, 10);
    // Installed after the start, so what happens while the board is being built isn't logged.
    game::BoardHud::reportWatch = [this](const std::string& key) { reports_.push_back(key); };
    skills().hitWatch = [this](const game::SkillHit& h) {
        // Indexed by the value of h.how, so the words must keep the order of that enum. Values
        // from Launch on are stages of a flight and go into planes_ only.
        static const char* const how[] = {"hit", "removed", "tile", "launch", "target", "land"};
        if (h.how >= game::SkillHit::Launch) {
            planes_.push_back({h.cell.x, h.cell.y, h.kind, how[h.how], engine::Clock::Time()});
            return;
        }
        // A hit of kind X whose source has a negative row goes into both logs: here as "hit" with
        // its skill id, and below as an ordinary hit.
        if (h.kind == game::SkilltarvinType::X_SKILL && h.source.x < 0 && h.how == game::SkillHit::Hit)
            planes_.push_back({h.cell.x, h.cell.y, h.kind, "hit " + h.skillid, engine::Clock::Time()});
        hits_.push_back({int(h.cell.x), int(h.cell.y), h.kind, h.skillid, int(h.source.x), int(h.source.y), how[h.how],
                         engine::Clock::Time()});
    };
    ClearLogs();
}

BoardHarness::~BoardHarness() {
    // The watcher is static and holds this harness, so it must be cleared before the harness is
    // gone; a later report would otherwise reach a dead object.
    game::BoardHud::reportWatch = nullptr;
    std::error_code ec;
    // The error code form doesn't throw, which a destructor must not do.
    fs::remove_all(folder_, ec);
}

// ---- the board's objects

game::levelmanagersCandy& BoardHarness::level() const { return *game::levelmanagersCandy::instance; }
// These accessors dereference the scene's single instances without a check, so the board scene
// must be loaded before they are used.
game::GridvelmoraGeneration& BoardHarness::grid() const { return *game::GridvelmoraGeneration::instance; }
game::TopvelmoraGeneration& BoardHarness::covers() const { return *game::TopvelmoraGeneration::instance; }
game::DownGeneration& BoardHarness::downs() const { return *game::DownGeneration::instance; }
game::ObjGevelmoraneration& BoardHarness::pieces() const { return *game::ObjGevelmoraneration::instance; }
game::BoardGrid<engine::Ref<game::Obj>>& BoardHarness::objArray() const { return pieces().objArray; }
game::RemoveManager& BoardHarness::removal() const { return *game::RemoveManager::instance; }
game::GameUI& BoardHarness::ui() const { return *game::GameUI::instance; }
game::GameManager& BoardHarness::manager() const { return *game::GameManager::instance; }
game::SkillManager& BoardHarness::skills() const { return *game::SkillManager::insance; }

std::exception_ptr BoardHarness::LoadError() const { return manager().startError; }

std::string BoardHarness::LoadErrorText() const {
    // An empty text means that the start raised no error. Otherwise the stored exception is thrown
    // again here, as that is the way to reach its message.
    if (!LoadError()) return "";
    try {
        std::rethrow_exception(LoadError());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error that is no exception";
    }
}

// ---- reading the board

std::string BoardHarness::Picture() const {
    const game::GridvelmoraGeneration& floor = grid();
    std::string out;
    // Row 0 is the bottom of the board, so the rows are written from the highest down, matching
    // the pictures that levels are made from.
    for (int row = floor.floorObjArray.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < floor.floorObjArray.cols(); ++col) {
            const game::Obj* piece = pieces().PieceAt(row, col);
            const game::TopObj* cover = covers().TopObjAt(row, col);
            // A cell starts as "." for a hole or "_" for empty floor, and a piece replaces that
            // sign. A special adds a star and its letter, and a cover adds its key in brackets, so
            // a covered row special R reads "R*H[K]" with a cover K.
            std::string cell = floor.CheckFloorNull(row, col) ? "." : "_";
            if (piece) cell = piece->data.key;
            if (piece && piece->data.skillType != game::SkilltarvinType::None)
                cell += std::string("*") + KindLetter(piece->data.skillType);
            if (cover) cell += "[" + cover->top.Key + "]";
            out += (col ? " " : "") + cell;
        }
        if (row) out += "\n";
    }
    return out;
}

std::string BoardHarness::UnderPicture() const {
    const game::GridvelmoraGeneration& floor = grid();
    std::string out;
    for (int row = floor.floorObjArray.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < floor.floorObjArray.cols(); ++col) {
            const game::DownObj* tile = downs().DownAt(row, col);
            // The empty default makes a cell without an entry read as null.
            const game::CollectObj* buried = floor.collectArray.Get(row, col, {}).TryGet();
            std::string cell = floor.CheckFloorNull(row, col) ? "." : "_";
            if (tile) {
                // A tile that the table marks as spreading gets "?" until its isAffectShow is set,
                // so a picture tells a waiting tile from a finished one.
                const bool spreads =
                    game::DataGameDown::Instance().GetKeyAndType(tile->down.Key, game::DataGameDownType::b_AffectByObj) == "1";
                cell = tile->down.Key + (spreads && !tile->down.isAffectShow ? "?" : "");
            }
            // Written after the tile or floor sign, so an item K under bare floor reads "_/K".
            if (buried) cell += "/" + buried->ice.Key;
            out += (col ? " " : "") + cell;
        }
        if (row) out += "\n";
    }
    return out;
}

uint64_t BoardHarness::Hash() const { return game::PlayChecks::BoardHash(); }

// -1 means that there is no such cover here, which keeps it apart from a lock whose count has
// reached 0.
int BoardHarness::LockCount(int row, int col) const {
    const game::TopObj* cover = covers().TopObjAt(row, col);
    return cover && cover->top.Key.find("NSUOX") != std::string::npos ? cover->clearcount : -1;
}

int BoardHarness::LauncherMax(int row, int col) const {
    const game::Obj* piece = PieceAt(row, col);
    const game::Obj_WJJ* launcher = piece ? piece->_Obj_WJJ.TryGet() : nullptr;
    // -1 stands both for an empty cell and for a piece of another kind.
    return launcher ? launcher->max : -1;
}

int BoardHarness::LayersLeft(int row, int col) const {
    const game::Obj* piece = PieceAt(row, col);
    if (!piece) return -1;
    // The links to the obstacle parts are tried in turn and the first one set answers. A piece
    // with none of them gives -1, so 0 always comes from a real obstacle.
    if (const game::Obj_panzi* plate = piece->_Obj_panzi.TryGet()) return plate->LayersLeft();
    if (const game::obj_blq* blocker = piece->_Obj_blp.TryGet()) return blocker->LayersLeft();
    if (const game::Obj_TM* bank = piece->_Obj_TM.TryGet()) return bank->LayersLeft();
    if (const game::Obj_CX* box = piece->_Obj_CX.TryGet()) return box->LayersLeft();
    if (const game::Obj_NT* block = piece->_Obj_NT.TryGet()) return block->LayersLeft();
    if (const game::Obj_NT* block = piece->_Obj_NT2.TryGet()) return block->LayersLeft();
    return -1;
}

int BoardHarness::SlotsLeft(int row, int col) const {
    const game::Obj* piece = PieceAt(row, col);
    if (!piece) return -1;
    // The bottle and the box count open slots, the nest and the lamp the hits they still need; the
    // caller has to know which piece stands there.
    if (const game::Obj_BP* bottle = piece->_Obj_BP.TryGet()) return bottle->SlotsLeft();
    if (const game::Obj_YS* box = piece->_Obj_YS.TryGet()) return box->SlotsLeft();
    if (const game::Obj_NW* nest = piece->_Obj_NW.TryGet()) return nest->HitsLeft();
    if (const game::obj_deng* lamp = piece->_obj_deng.TryGet()) return lamp->HitsLeft();
    return -1;
}

std::string BoardHarness::Lamp(int row, int col) const {
    const game::Obj* piece = PieceAt(row, col);
    const game::obj_deng* lamp = piece ? piece->_obj_deng.TryGet() : nullptr;
    // Colour number and key with a space between, or an empty string when the cell holds no lamp.
    return lamp ? std::to_string(lamp->mycolor) + " " + lamp->mykey : "";
}

bool BoardHarness::HitAt(int row, int col, game::SkilltarvinType kind, const std::string& skillid) {
    game::Obj* piece = PieceAt(row, col);
    if (!piece) return false;
    // Hits the piece directly, without a swap or a match and with no source piece. The returned
    // true says that a piece was there, not that it was removed.
    skills().RemoveObj(piece, nullptr, kind, skillid);
    return true;
}

std::vector<std::pair<std::string, int>> BoardHarness::Targets() const {
    std::vector<std::pair<std::string, int>> out;
    const game::GameUI& display = ui();
    // The template item can be shown as a target itself. It is listed first, with an empty key,
    // and then come the icons that are visible.
    if (display.targetItemTemplate && display.targetItemTemplate->gameObject().activeSelf())
        out.push_back({"", display.targetItemTemplate->numberint});
    for (const auto& icon : display.newtargetObjList)
        if (icon && icon->gameObject().activeInHierarchy()) out.push_back({icon->key, icon->numberint});
    return out;
}

game::Obj* BoardHarness::PieceAt(int row, int col) const { return pieces().PieceAt(row, col); }

int64_t BoardHarness::IdAt(int row, int col) const {
    const game::Obj* piece = PieceAt(row, col);
    // Serial 0 stands for "no piece". Tests can keep a serial to follow a piece as it moves, where
    // a pointer might outlive it.
    return piece ? piece->serial() : 0;
}

// Searches the whole board and returns the row in x and the column in y, or -1 for both when the
// piece is gone. The check for id 0 keeps an empty cell, whose id is also 0, from matching.
engine::Vec2 BoardHarness::CellOf(int64_t id) const {
    const auto& grid = objArray();
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            if (id != 0 && IdAt(row, col) == id) return {float(row), float(col)};
    return {-1, -1};
}

void BoardHarness::Empty(int row, int col) {
    if (game::Obj* old = PieceAt(row, col)) {
        // Destroy leaves the object in place for now, so it is switched off and taken out of the
        // array by hand; the cell then reads as empty at once.
        old->gameObject().SetActive(false);
        engine::GameObject::Destroy(&old->gameObject());
        objArray().at(row, col) = nullptr;
    }
}

game::Obj& BoardHarness::PutPiece(int row, int col, const std::string& key, int createSkill) {
    // The old piece goes first, so that two pieces never share the cell. If none can be made, the
    // cell stays empty and the call throws.
    Empty(row, col);
    pieces().ObjInstantiate(row, col, key, createSkill, "");
    game::Obj* piece = PieceAt(row, col);
    if (!piece) throw std::runtime_error("no piece could be set up at " + std::to_string(row) + "," + std::to_string(col));
    return *piece;
}

// ---- input

engine::Vec2 BoardHarness::CellToScreen(int row, int col) const {
    // Goes through the board's position and the main camera, so a press lands where the cell is
    // drawn at the current screen size.
    const engine::Vec3 world = game::DatavelmoraManager::GetPositionByRowCol(row, col);
    const engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Press, Drag and Release send pointer events and run no frames themselves, so a test decides how
// much time lies between the steps of a swap.
void BoardHarness::Press(int row, int col) { game_.runner().PointerDown(CellToScreen(row, col)); }
void BoardHarness::Drag(int row, int col) { game_.runner().PointerMove(CellToScreen(row, col)); }
void BoardHarness::Release(int row, int col) { game_.runner().PointerUp(CellToScreen(row, col)); }

namespace {
engine::GameObject* FindShown(engine::GameObject* g, const std::string& name) {
    // A hidden object ends the search of its whole branch. Objects without a RectTransform are
    // passed over but their children are still searched, so a scene object of the same name isn't
    // taken for a button.
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name && g->GetComponent<engine::RectTransform>()) return g;
    for (engine::GameObject* child : g->children())
        if (engine::GameObject* found = FindShown(child, name)) return found;
    return nullptr;
}
} // namespace

bool BoardHarness::ClickUi(const std::string& name) {
    engine::GameObject* target = nullptr;
    for (engine::GameObject* root : engine::World::Roots())
        if ((target = FindShown(root, name))) break;
    if (!target) return false;
    const engine::PixelRect r = target->GetComponent<engine::RectTransform>()->ScreenRect();
    // Taps the middle of the object's screen area through the normal input, so something drawn
    // above it may take the tap. True means that the object was found, not that it reacted.
    game_.runner().Tap({r.x + r.w / 2, r.y + r.h / 2});
    game_.RunFrames(2);
    return true;
}

// ---- the clock

bool BoardHarness::Still() const {
    // Still answers no as soon as one thing is under way: the start, effects, tokens, drops,
    // removals, specials, planes, or the routines of pieces. A new kind of animation has to be
    // added here, or tests would read the board in the middle of it.
    const game::FxGeneration* fx = game::FxGeneration::instance.TryGet();
    if (manager().Starting() || (fx && !fx->checkFxingisNull()) || Tokens() > 0) return false;
    // The drop manager may not exist yet, and then it counts as resting.
    const game::DropManager* drops = game::DropManager::instance.TryGet();
    if ((drops && drops->Running()) || removal().removeDesCor.Running() || pieces().SwapRoutinesRunning() ||
        pieces().shuffleRoutine.Running())
        return false;
    const game::SkillManager& specials = skills();
    // Specials waiting in the queue count as movement too, since they will still change the board.
    if (manager().skillPlayIng || manager().propsSkillIng || specials.skillXFlying || specials.PlanesInAir() > 0 ||
        specials.isCCSillIng || !specials.c_Skill_Queue.empty() || specials.RoutinesRunning())
        return false;
    if (removal().SpreadRunning() || downs().Animating() || pieces().SweepRunning() || game::ProjectileFlight::InAir() > 0)
        return false;
    if (game::Obj_WJJ::RoutinesRunning() || game::TokenBox::RoutinesRunning() || game::Obj_NT::RoutinesRunning() ||
        game::Drill::RoutinesRunning())
        return false;
    if (game::Obj_MQ::Sweeping() > 0 || game::Obj_HDJ::Crediting() > 0 || manager().moveTurnCor.Running()) return false;
    if (const game::FlyGenervelmoraation* fly = game::FlyGenervelmoraation::instance.TryGet(); fly && fly->Flying() > 0)
        return false;
    // The checks above cover whole systems. This pass looks for single pieces that are still
    // moving, being removed, following a drop path, tweening or waiting for a delayed call.
    const auto& grid = objArray();
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            const game::Obj* piece = PieceAt(row, col);
            if (!piece) continue;
            const game::ObjState state = piece->data.objState();
            if (state == game::ObjState::MoveIng || state == game::ObjState::Drop || state == game::ObjState::ReMoveIng)
                return false;
            // An obstacle's own routine: a bottle waiting for its burst, a four-colour box's lid, a lamp's
            // flash, colour step or fade.
            if (piece->_Obj_BP && piece->_Obj_BP->Bursting()) return false;
            if (piece->_Obj_YS && piece->_Obj_YS->LidOpen()) return false;
            if (piece->_obj_deng && piece->_obj_deng->Busy()) return false;
            if (piece->data.portalDropIng || !piece->dropPath.empty() || piece->dropEndWait.Running() ||
                engine::Tweens::IsTweening(&piece->gameObject()) ||
                (piece->imgTr && engine::Tweens::IsTweening(piece->imgTr.Get())) || piece->IsInvoking("TriggerH") ||
                piece->IsInvoking("TriggerXN"))
                return false;
        }
    return true;
}

std::vector<BoardHarness::Effect> BoardHarness::Effects() const {
    std::vector<Effect> out;
    const game::FxGeneration* fx = game::FxGeneration::instance.TryGet();
    const engine::GameObject* parent = fx ? fx->fxParent.TryGet() : nullptr;
    // Without an effect parent there is nothing to list, so the result is empty.
    if (!parent) return out;
    for (const engine::GameObject* g : parent->children()) {
        // Objects that are switched off or about to be destroyed are left out, so the list holds
        // the effects still in play.
        if (!g->activeSelf() || g->IsDestroyPending()) continue;
        std::string name = g->name();
        if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        // Turned from a point in time into the seconds left: due at 12.5 with the clock at 12
        // gives 0.5. An effect with no set end gets -1.
        const double due = engine::World::DestroyDue(g);
        out.push_back({name, due < 0 ? -1.0f : float(due - engine::Clock::Time()), g->transform().localPosition(),
                       g->transform().rotationZ(), g});
    }
    return out;
}

int BoardHarness::EffectsIdle() const {
    const game::fxpool* pool = game::fxpool::action.TryGet();
    // Without a pool there can be nothing waiting in it, so the answer is 0.
    return pool ? pool->Waiting() : 0;
}

int BoardHarness::Tokens() const {
    const game::FlyGenervelmoraation* fly = game::FlyGenervelmoraation::instance.TryGet();
    return fly ? fly->Flying() : 0;
}

int BoardHarness::Shakes() const {
    const engine::Camera* camera = engine::Camera::main();
    // The counter sits on the main camera's object. With no camera or no shake component the
    // answer is 0, the same as when nothing has shaken.
    const game::CameraShake* shake = camera ? camera->gameObject().GetComponent<game::CameraShake>() : nullptr;
    return shake ? shake->shakes : 0;
}

bool BoardHarness::RunUntilStill(float timeoutSeconds) {
    // False means that the time ran out while something was still moving.
    return game_.RunUntil([this] { return Still(); }, timeoutSeconds);
}

bool BoardHarness::Settle(float timeoutSeconds) {
    const bool still = RunUntilStill(timeoutSeconds);
    // The logs are emptied even when the time ran out, so hits made on the way have to be read
    // before this call or after a RunUntilStill.
    ClearLogs();
    return still;
}

} // namespace testsupport
