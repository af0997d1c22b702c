/*
 * Turns the selected level number into a loaded board. Init reads and checks the layout JSON
 * through Reader, which throws LevelDataError at the first unsound required value, while optional
 * settings fall back to defaults. Settings come first, since the level type decides how
 * ReadTargets reads the goals, then spawn weights, board size, the layer grids, column rules and
 * targets. Scripted drops come last, and a failure there is logged, not thrown. The type, the
 * assist meter and a few flags are statics shared by all users of the level.
 */
#include "play/board/levelmanagersCandy.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <unordered_map>

#include "play/board/DatavelmoraManager.h"
#include "play/board/LevelDataError.h"
#include "play/BoardHud.h"
#include "play/pieces/PieceKinds.h"
#include "data/DataKey.h"
#include "data/MyvelmoraData.h"
#include "data/UserData.h"
#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/io/DataFolder.h"
#include "shell/CameraTr.h"

namespace game {

using engine::Json;

namespace {

// Puts the statics back to the values their declarations start with; a new static of the class
// with per-level state belongs here too.
engine::StaticReset reset_("levelmanagersCandy", [] {
    levelmanagersCandy::instance.Reset();
    levelmanagersCandy::levelsType = LevelsType::_1;
    levelmanagersCandy::_affect = levelmanagersCandy::_portal = levelmanagersCandy::_iceDown = false;
    levelmanagersCandy::candysize = 1;
    levelmanagersCandy::DropCreateSkill = 0;
});

// HasLayout's answers for one data folder: the maps ask for every button they renumber while they
// scroll, and each file test walks the path twice.
struct LayoutFiles {
    // The answers in `has` hold for this root alone; HasLayout drops them together when the data
    // folder changes.
    std::string root;
    std::unordered_map<int, bool> has;
};
LayoutFiles& Layouts() {
    static LayoutFiles files;
    return files;
}
engine::StaticReset layoutsReset_("levelmanagersCandy layouts", [] { Layouts() = {}; });

// Both build the property path for messages: Join("a", "b") gives "a.b", Join("", "b") gives "b",
// and Item("a", 2) gives "a[2]".
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Item(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// True for an integer that fits in 32 bits; 3.0 is a float to the parser and fails. The unsigned
// case is tested on its own because a value above the int64 range would wrap when read as int64_t:
// 18446744073709551615 would come out as -1 and pass.
bool IsInt(const Json& node) {
    if (!node.is_number_integer()) return false;
    if (node.is_number_unsigned()) return node.get<uint64_t>() <= uint64_t(INT32_MAX);
    const int64_t v = node.get<int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
}

// The float as the shortest text that reads back as the same float ("0.3").
std::string FloatText(float value) {
    char buf[32];
    // to_chars writes no terminating zero, so res.ptr marks the end of the text. The shortest form
    // of any float fits in 32 characters, which is why the error code is not looked at.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}


// Reads the level's JSON; every failure names the file and the property path.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Never returns, so code after a failed check may rely on the checked condition without an
    // else.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw LevelDataError(file_, path, what);
    }
    // `path` is the path of `node`, not of the member. The result refers into the tree that was
    // passed in, so that tree must stay alive and unchanged while the reference is used; Object
    // and Array hand on the same reference.
    const Json& Member(const Json& node, const std::string& path, const std::string& key) const {
        if (!node.is_object()) Fail(path, "is no object");
        auto it = node.find(key);
        if (it == node.end()) Fail(Join(path, key), "missing");
        return *it;
    }
    const Json& Object(const Json& node, const std::string& path, const std::string& key) const {
        const Json& m = Member(node, path, key);
        if (!m.is_object()) Fail(Join(path, key), "is no object");
        return m;
    }
    const Json& Array(const Json& node, const std::string& path, const std::string& key) const {
        const Json& m = Member(node, path, key);
        if (!m.is_array()) Fail(Join(path, key), "is no array");
        return m;
    }
    int Int(const Json& node, const std::string& path) const {
        if (!IsInt(node)) Fail(path, "is no integer");
        return int(node.get<int64_t>());
    }
    int Int(const Json& node, const std::string& path, const std::string& key) const {
        return Int(Member(node, path, key), Join(path, key));
    }

private:
    std::string file_;
};

// An optional integer member; `fallback` when it is missing or no integer.
int OptionalInt(const Json& node, const std::string& key, int fallback) {
    auto it = node.find(key);
    return it != node.end() && IsInt(*it) ? int(it->get<int64_t>()) : fallback;
}

} // namespace

// ---- level number

int levelmanagersCandy::level() { return UserData::DB_SelectLevel(); }

// Zero is stored as it is; LayoutLevel later lifts it to layout 1.
void levelmanagersCandy::level(int value) {
    engine::Log::Info("leve++");
    UserData::DB_SelectLevel(value < 0 ? 1 : value);
}

// The repeating stretch is 510 layouts long: 1801 gives 1291 + 510 % 510 = 1291, 2310 gives 1291 +
// 1019 % 510 = 1800, and 2311 starts again at 1291.
int levelmanagersCandy::LayoutLevel(int n) {
    if (n > 1800) n = 1291 + (n - 1291) % 510;
    return std::max(n, 1);
}

bool levelmanagersCandy::HasLayout(int level) {
    LayoutFiles& files = Layouts();
    if (files.root != engine::DataFolder::Root()) files = {engine::DataFolder::Root(), {}};
    const int layout = LayoutLevel(level);
    // The cache is keyed by layout, not level, so levels that share a layout share one file test.
    // try_emplace puts in a placeholder and tells whether it was new; the disk is asked just in
    // that case, and a missing file is remembered as well.
    auto [it, added] = files.has.try_emplace(layout, false);
    if (added)
        it->second = engine::DataFolder::Exists(std::string(MyvelmoraData::kLevelFolder) + "/" + MyvelmoraData::LevelFileName(layout));
    return it->second;
}

// True for the types that keep their goals in NewTarget and leave ObjTarget_Queue alone. It reads
// the static type, so during a load it is right only once levelsType has been set.
bool levelmanagersCandy::checkNew() {
    return levelsType == LevelsType::_9 || levelsType == LevelsType::_10 || levelsType == LevelsType::_11;
}

LevelObject* levelmanagersCandy::currentTarget() {
    levelmanagersCandy* level = engine::Expect(instance, __func__);
    if (!level || checkNew() || !level->ObjTarget_Queue) return nullptr;
    // Points into the level's own target, so a write through it changes the stored count, and it
    // must not be kept beyond the level component.
    return &*level->ObjTarget_Queue;
}

// Ids 1 to 4 and 7 come back unchanged; other ids, 5 and 8 among them, give NONE (-1).
int levelmanagersCandy::GetCreateSkillTypeForID(int id) {
    return (id >= 1 && id <= 4) || id == 7 ? id : int(CreateSkvelmoraillType::NONE);
}

void levelmanagersCandy::clearSkillPower() {
    if (DatavelmoraManager::moveStep() < 5) return;
    if (DropCreateSkill > 0) DropCreateSkill = 0;
    // The meter is redrawn even when it was not positive and so kept its value.
    BoardHud::Get().ShowAssistMeter(FloatText(DropCreateSkill));
}

// ---- loading

void levelmanagersCandy::Init() {
    if (!ObjTarget_Queue) {
        ObjTargetPeople.clear();
        gemSpawnChance.clear();
        gemSpawnChanceAll.clear();
        gemSpawnChanceSkill.clear();
        NewTarget.clear();
        suoconfig.clear();
    }
    // Must come first: the camera fit and LoadDrop both use GribVisibleSize, which this call sets.
    LoadLevelData();
    if (CameraTr::instance) CameraTr::instance->Init(GribVisibleSize.width, GribVisibleSize.height);
    LoadDrop();
}

void levelmanagersCandy::ClearAllData() {
    isXN = false;
    _affect = _portal = _iceDown = false;
    iAddXn = 0;
    DropCreateSkill = 0;
}

void levelmanagersCandy::LoadLevelData() {
    ClearAllData();
    // The index equals the number in the key's name; 0 and 1 stay empty. Entries 13 to 18 are the
    // layers in the order of LevelLayer.
    std::string name[19];
    DataKey& keys = DataKey::Instance();
    for (int i = 2; i <= 18; ++i) name[i] = keys.GetKeyAndType("Level_" + std::to_string(i), DataKeyType::OutKey);

    iLev = LayoutLevel(level());
    layoutFile_ = std::string(MyvelmoraData::kLevelFolder) + "/" + MyvelmoraData::LevelFileName(iLev);
    const Reader in(layoutFile_);
    std::string text;
    try {
        text = MyvelmoraData::LoadDataLevelvelmora(iLev);
    } catch (const std::exception& e) {
        // Names the selected level, while the file in the error is the wrapped layout: level 1801
        // is reported with the file of layout 1291.
        in.Fail("", "no layout for level " + std::to_string(level()) + " (" + e.what() + ")");
    }
    try {
        // Kept as a member because `root`, `settings`, `board` and the references taken from them
        // point into it for the rest of the load.
        dJsonData = engine::ParseJson(text);
    } catch (const std::exception& e) {
        in.Fail("", std::string("no JSON (") + e.what() + ")");
    }
    const Json& root = dJsonData;
    const Json& nameNode = in.Member(root, "", "name");
    // The name must exist but may be of any JSON type; a number 12 becomes the text "12".
    levelName = nameNode.is_string() ? nameNode.get<std::string>() : nameNode.dump();

    // Settings: moves (with the bonus of the first levels ending in 5 and 9), assist, type.
    const std::string S = name[2];
    const Json& settings = in.Object(root, "", S);
    moveStep = in.Int(settings, S, name[3]);
    if (moveStep < 0 || moveStep > kMaxMoves)
        in.Fail(Join(S, name[3]), "is " + std::to_string(moveStep) + ", not from 0 to " + std::to_string(kMaxMoves));
    // Goes by the layout number: with 20 moves in the file, layout 25 starts with 23 and layout 29
    // with 25.
    if (iLev <= 199) {
        if ((iLev + 5) % 10 == 0) moveStep += 3;
        if ((iLev + 1) % 10 == 0) moveStep += 5;
    }
    gamend = OptionalInt(settings, "nd", 30);
    BoardHud::Get().ShowAssistGain(FloatText(float(gamend) / 100.0f));  // hundredths, shown as "0.3"
    crush3 = OptionalInt(settings, "crush3", 5);
    const int type = in.Int(settings, S, name[4]);
    if (type < 1 || type > 11) in.Fail(Join(S, name[4]), "is " + std::to_string(type) + ", no level type 1 to 11");
    levelsType = LevelsType(type);

    // Spawn weights, then the assist kinds (the defaults follow whatever could be read).
    // The refill draws from the sum of the weights, which must be an integer too.
    int64_t weights = 0;
    for (const auto& w : in.Object(root, "", name[8]).items()) {
        gemSpawnChance.push_back({w.key(), in.Int(w.value(), Join(name[8], w.key()))});
        weights += gemSpawnChance.back().value;
        // Tested after each entry, so the 64-bit sum cannot overflow. A partial sum counts too:
        // 2147483647 followed by 1 fails, even if a negative weight comes next.
        if (weights > INT32_MAX || weights < INT32_MIN)
            in.Fail(Join(name[8], w.key()), "brings the weights' sum to " + std::to_string(weights) +
                                                ", beyond a 32-bit integer");
    }
    bool skillsRead = false;
    if (auto it = root.find("gemSpawnChanceskill"); it != root.end() && it->is_object()) {
        // An empty object counts as read and gets no defaults. An entry that is no integer ends
        // the reading; the entries before it stay in the list, ahead of the six defaults.
        skillsRead = true;
        for (const auto& w : it->items()) {
            if (!IsInt(w.value())) {
                skillsRead = false;
                break;
            }
            gemSpawnChanceSkill.push_back({w.key(), int(w.value().get<int64_t>())});
        }
    }
    if (!skillsRead)
        for (const LevelObject& d : {LevelObject{"X", 80}, LevelObject{"H", 30}, LevelObject{"V", 30},
                                     LevelObject{"T", 40}, LevelObject{"C", 5}, LevelObject{"S", 1}})
            gemSpawnChanceSkill.push_back(d);
    int64_t positive = 0;  // the assist draw sums the positive weights
    // A negative weight is accepted but counts as 0: 80, -10 and 30 add up to 110. The defaults go
    // through the same sum.
    for (const LevelObject& w : gemSpawnChanceSkill)
        if ((positive += std::max(w.value, 0)) > INT32_MAX)
            in.Fail("gemSpawnChanceskill." + w.key, "brings the weights' sum to " + std::to_string(positive) +
                                                        ", beyond a 32-bit integer");
    for (const char* key : {"A", "B", "C", "D", "E", "F"}) gemSpawnChanceAll.push_back({key, 1});

    // Board size and the six layers, top row first in the file.
    const std::string G = name[9];
    const Json& board = in.Object(root, "", G);
    const std::string sizePath = Join(G, name[10]);
    const Json& size = in.Object(board, G, name[10]);
    const int W = in.Int(size, sizePath, name[11]);
    const int H = in.Int(size, sizePath, name[12]);
    if (W < 1 || W > kMaxWidth)
        in.Fail(Join(sizePath, name[11]), "is " + std::to_string(W) + ", not from 1 to " + std::to_string(kMaxWidth));
    if (H < 1 || H > kMaxHeight)
        in.Fail(Join(sizePath, name[12]), "is " + std::to_string(H) + ", not from 1 to " + std::to_string(kMaxHeight));
    GribVisibleSize = {W, H};
    DatavelmoraManager::SetGridTotalHeight(H);
    // Checks the shape of all six layers before one grid is replaced. The copy below indexes rows
    // and cells without tests and relies on this pass.
    for (int i = 0; i < 6; ++i) {
        const std::string path = Join(G, name[13 + i]);
        layerPath_[i] = path;
        const Json& rows = in.Array(board, G, name[13 + i]);
        if (int(rows.size()) != H)
            in.Fail(path, "has " + std::to_string(rows.size()) + " rows, the board " + std::to_string(H));
        for (size_t r = 0; r < rows.size(); ++r) {
            const Json& row = rows[r];
            if (!row.is_array() || int(row.size()) != W)
                in.Fail(Item(path, r), "is no row of " + std::to_string(W) + " texts");
            for (size_t c = 0; c < row.size(); ++c)
                if (!row[c].is_string()) in.Fail(Item(Item(path, r), c), "is no text");
        }
    }
    // The order must match LevelLayer and name[13] to name[18]. Rows are flipped while copying, so
    // board row 0 is the bottom one: with H = 9, file row 0 lands in board row 8.
    BoardGrid<std::string>* grids[6] = {&floor, &top, &down, &obj, &collect, &chuansong};
    for (int i = 0; i < 6; ++i) {
        const Json& rows = board[name[13 + i]];
        *grids[i] = BoardGrid<std::string>(H, W);
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < W; ++c) grids[i]->at(H - 1 - r, c) = rows[size_t(r)][size_t(c)].get<std::string>();
    }

    // Column rules: "key#percent" for columns 0 to 9; the first missing or malformed text ends them.
    levelHeadRandm = false;
    topDownData.clear();
    // Columns 0 to 9 each get an entry, which stays empty where no rule is read.
    for (int k = 0; k < 10; ++k) topDownData[k] = {};
    if (auto it = board.find("TopDownData"); it != board.end() && it->is_array() && !it->empty() && (*it)[0].is_array()) {
        const Json& rules = (*it)[0];
        for (int k = 0; k < 10 && k < int(rules.size()) && rules[size_t(k)].is_string(); ++k) {
            const std::string& t = rules[size_t(k)].get_ref<const std::string&>();
            const size_t hash = t.find('#');
            if (hash == std::string::npos) break;
            const std::string key = t.substr(0, hash);
            // Splits at the first '#': "A#30" at index 2 gives column 2 the key "A" and the val
            // "30". The val stays text and is not checked for being a number here.
            topDownData[k] = {{"key", key}, {"val", t.substr(hash + 1)}};
            levelHeadRandm = true;
            PieceKinds::RaiseFlags(FlagFrom::DropRule, key, *this);
        }
    }

    ReadTargets(settings, S);
    Modle();
    CheckLayerCells();
}

// Needs levelsType and the filled grids. Types 9 to 11 add each member of each target object to
// NewTarget; the other types take the first member of an object as the single target.
void levelmanagersCandy::ReadTargets(const Json& settings, const std::string& S) {
    const Reader in(layoutFile_);
    const std::string path = Join(S, "target");
    suodataPath_ = Join(S, "suodata");
    const Json& targets = in.Array(settings, S, "target");
    if (checkNew()) {
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i].is_object()) in.Fail(Item(path, i), "is no object");
            for (const auto& t : targets[i].items()) {
                const std::string& key = t.key();
                NewTarget.push_back({key, in.Int(t.value(), Join(Item(path, i), key))});
                PieceKinds::RaiseFlags(FlagFrom::LevelTarget, key, *this);
            }
        }
        // Colour-lock settings: whatever reads before the first fault.
        if (auto it = settings.find("suodata"); it != settings.end() && it->is_array()) {
            // Records read before a fault are kept: in an object whose first value is "3-1-1" and
            // whose second is the number 5, the first is stored and reading ends there.
            for (const Json& el : *it) {
                if (!el.is_object()) break;
                bool sound = true;
                for (const auto& s : el.items()) {
                    if (!s.value().is_string()) {
                        sound = false;
                        break;
                    }
                    suoconfig.push_back({s.key(), s.value().get<std::string>()});
                }
                if (!sound) break;
            }
        }
        // Required for type 10, so a missing value throws; the other types leave bosstime
        // unchanged.
        if (levelsType == LevelsType::_10) bosstime = in.Int(settings, S, "bosstime");
        return;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].is_object()) in.Fail(Item(path, i), "is no object");
        if (targets[i].empty()) continue;
        const auto first = targets[i].items().begin();
        LevelObject target{first.key(), in.Int(first.value(), Join(Item(path, i), first.key()))};
        // A count of 0 asks for counting on the board, and type 6 counts whatever the file says.
        // For type 1 the goal is what remains: with 60 cells in total and 10 counted, value is 50
        // and totalValue 60.
        if (target.value == 0 || levelsType == LevelsType::_6) {
            if (levelsType == LevelsType::_1) {
                target.totalValue = GetTotalDownAffectTargetCount();
                target.value = target.totalValue - GetTargetCount();
            } else {
                target.value = GetTargetCount();
            }
        }
        // Each non-empty entry replaces the one before, so the last one is the target, while
        // allTarget counts them all.
        ObjTarget_Queue = target;
        allTarget++;
    }
}

// ---- scripted drops

void levelmanagersCandy::LoadDrop() {
    // Reset before anything can fail or return, so that no earlier level's drops remain in use.
    dropdatastate = false;
    dropData.clear();
    const int H = GribVisibleSize.height, W = GribVisibleSize.width;
    try {
        // Asks with the selected level number, not the wrapped layout number.
        const std::string text = MyvelmoraData::LoadDropData_velmoraText(level());
        if (text.empty()) return;
        const Json drops = engine::ParseJson(text);
        const Json& grid = engine::JsonAt(drops, "obj");
        std::vector<std::vector<std::string>> columns(static_cast<size_t>(W));
        // Turns the file's rows into columns: the text at row 0, column 2 goes to columns[2][0],
        // cut to its first field. Rows keep the file's order here, unlike in the layer grids.
        for (int c = 0; c < W; ++c)
            for (int r = 0; r < H; ++r)
                columns[size_t(c)].push_back(SplitCell(engine::JsonText(engine::JsonAt(engine::JsonAt(grid, r), c)))[0]);
        // Filled in a local first, so an error at any cell leaves dropData empty and dropdatastate
        // false.
        dropData = std::move(columns);
        dropdatastate = true;
    } catch (const std::exception& e) {
        engine::Log::Info("level " + std::to_string(level()) + ": no scripted drops (" + e.what() + ")");
    }
}

} // namespace game
