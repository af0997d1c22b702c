// The level's cells: the fields of the layer texts, the checks that every text the builders read is
// sound, and the counts and marks taken from the layers.
#include "play/board/LevelDataError.h"
#include "play/board/levelmanagersCandy.h"
#include <algorithm>
#include <charconv>
#include <optional>

#include "data/DataErrors.h"
#include "data/DataGameDown.h"
#include "data/DataGameFloor.h"
#include "data/DataGameObj.h"
#include "data/DataGameTop.h"
#include "data/TableText.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"

namespace game {

namespace {
constexpr const char* kRandomCandy = "@#@#0#@#";
constexpr int kMostLockCount = 999;  // a lock's number has at most three digits

// A whole non-negative decimal number ("2", "1.5"), or none.
std::optional<float> Decimal(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // from_chars takes a minus sign and stops without an error at the first character it cannot
    // use, so the sign and the end pointer are tested as well: "-1" and "1.5x" both give none.
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
} // namespace

// A text with n hashes gives n + 1 fields, empty ones included: "A##2" gives "A", "" and "2". An
// empty text gives one empty field, so asking for field 0 of a cell cannot fail on the number of
// fields.
std::vector<std::string> levelmanagersCandy::SplitCell(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t hash; (hash = text.find('#', start)) != std::string::npos; start = hash + 1)
        fields.push_back(text.substr(start, hash - start));
    fields.push_back(text.substr(start));
    return fields;
}

// ---- counts and marks

int levelmanagersCandy::GetTargetCount() {
    const int H = GribVisibleSize.height, W = GribVisibleSize.width;
    int count = 0;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            switch (levelsType) {
            case LevelsType::_1:
                count += CellField(LevelLayer::down, r, c, 0) == "D";
                break;
            case LevelsType::_2:
                count += CellField(LevelLayer::collect, r, c, 0) != "N";
                break;
            case LevelsType::_3:
                if (CellField(LevelLayer::obj, r, c, 0) != "J") break;
                // A "J" counts while something covers it. Otherwise its whole text is replaced in
                // the obj layer, which is why this count is not const; pieces read before it still
                // show the "J". A second run finds the same number.
                if (CellField(LevelLayer::top, r, c, 0) != "N") count++;
                else obj.at(r, c) = kRandomCandy;  // an uncovered cherry is just a random candy
                break;
            case LevelsType::_5: {
                const std::string key = CellField(LevelLayer::obj, r, c, 0);
                count += key == "S1" || key == "S2" || key == "S3" || key == "S4";
                break;
            }
            case LevelsType::_6:
                // Field 0 is tested first, so a cell of another key need not have a field 1. A
                // "CM" cell with another mark adds nothing: two cells marked "1" give 18.
                if (CellField(LevelLayer::obj, r, c, 0) == "CM" && CellField(LevelLayer::obj, r, c, 1) == "1") count += 9;
                break;
            default:
                return 0;
            }
        }
    return count;
}

int levelmanagersCandy::GetTotalDownAffectTargetCount() const {
    if (levelsType != LevelsType::_1) return 0;
    int count = 0;
    for (int r = 0; r < GribVisibleSize.height; ++r)
        for (int c = 0; c < GribVisibleSize.width; ++c) {
            const std::string key = CellField(LevelLayer::floor, r, c, 0);
            // Adds 1 for each floor key but "N" and "E": a board of 81 cells with 5 "N" and 4 "E"
            // gives 72.
            count += key != "N" && key != "E";
        }
    return count;
}

// Raises the three marks from the layers, one matching cell being enough for each. None is set
// back to false here, so a mark that was already true stays true.
void levelmanagersCandy::Modle() {
    for (int r = 0; r < GribVisibleSize.height; ++r)
        for (int c = 0; c < GribVisibleSize.width; ++c) {
            if (CellField(LevelLayer::chuansong, r, c, 0) != "N") _portal = true;
            const std::string downKey = CellField(LevelLayer::down, r, c, 0);
            if (downKey == "NDD1" || CellField(LevelLayer::obj, r, c, 0).find("MFG") != std::string::npos) _affect = true;
            if (downKey.find("ICE") != std::string::npos) _iceDown = true;
        }
}

// Gives none when suoconfig has no record for the key, but throws LevelDataError when a record is
// there and its value is malformed, so a caller can tell a missing setting from a bad one. A value
// "12-0.5-1" gives count 12, x 0.5 and y 1.
std::optional<LockSetting> levelmanagersCandy::LockSettingOf(const std::string& headKey) const {
    const auto record = std::find_if(suoconfig.begin(), suoconfig.end(),
                                     [&](const LevelSuoConfig& c) { return c.key == headKey; });
    if (record == suoconfig.end()) return std::nullopt;
    // The dash is the separator, so no field can hold a minus sign: "5--1-2" becomes four fields
    // and is refused below.
    const std::vector<std::string> fields = [&] {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t dash; (dash = record->value.find('-', start)) != std::string::npos; start = dash + 1)
            out.push_back(record->value.substr(start, dash - start));
        out.push_back(record->value.substr(start));
        return out;
    }();
    const std::string where = suodataPath_ + " \"" + headKey + "\"";
    LockSetting setting;
    try {
        // Thrown to the handler just below, so that a wrong number of fields and an unreadable
        // count end in the same message.
        if (fields.size() != 3) throw CellFormatError("");
        setting.count = TableText::ParseInt(fields[0]);
    } catch (const CellFormatError&) {
        throw LevelDataError(layoutFile_, where, "\"" + record->value + "\" is no count-x-y");
    }
    const std::optional<float> x = Decimal(fields[1]), y = Decimal(fields[2]);
    if (!x || !y) throw LevelDataError(layoutFile_, where, "\"" + record->value + "\" is no count-x-y");
    if (setting.count > kMostLockCount)
        throw LevelDataError(layoutFile_, where, "counts " + fields[0] + ", more than a lock shows (" +
                                                     std::to_string(kMostLockCount) + ")");
    setting.x = *x;
    setting.y = *y;
    return setting;
}

// Stops at the first bad cell by throwing, and otherwise changes nothing. Several lookups here are
// made just for what they throw, and their results are dropped.
void levelmanagersCandy::CheckLayerCells() const {
    DataGameFloor& floors = DataGameFloor::Instance();
    DataGameTop& covers = DataGameTop::Instance();
    DataGameDown& tiles = DataGameDown::Instance();
    const DataGameObj& pieces = DataGameObj::Instance();
    for (int r = 0; r < GribVisibleSize.height; ++r)
        for (int c = 0; c < GribVisibleSize.width; ++c) {
            const std::string floorKey = CellField(LevelLayer::floor, r, c, 0);
            bool hole = false;
            try {
                // A hole is a floor whose isnull entry is "Y". It frees the cell from the cover
                // and piece checks below, but its under-tile, collect and portal texts are still
                // checked.
                hole = floors.GetKeyAndType(floorKey, DataGameFloorType::isnull) == "Y";
            } catch (const MissingKeyError&) {
                FailCell(LevelLayer::floor, r, c, "no floor of the floor table");
            }
            const std::string coverKey = CellField(LevelLayer::top, r, c, 0);
            if (!hole && coverKey != "N") {
                try {
                    covers.GetKeyAndType(coverKey, DataGameTopType::type);
                } catch (const MissingKeyError&) {
                    FailCell(LevelLayer::top, r, c, "no cover of the cover table");
                }
                // Called for its exception: a lock whose record is malformed stops the check here,
                // and a lock with no record at all passes.
                if (coverKey.find("NSUOX") != std::string::npos) LockSettingOf(coverKey);
            }
            const std::string tileKey = CellField(LevelLayer::down, r, c, 0);
            if (tileKey != "N") {
                try {
                    tiles.GetKeyAndType(tileKey, DataGameDownType::type);
                } catch (const MissingKeyError&) {
                    FailCell(LevelLayer::down, r, c, "no tile of the under-tile table");
                }
            }
            // Reads field 1 and drops it, so a collect cell other than "N" fails if it has no
            // second field; what the field says is not tested.
            if (CellField(LevelLayer::collect, r, c, 0) != "N") CellField(LevelLayer::collect, r, c, 1);
            // The fill reads fields 0 to 3 of every piece cell but the holes and the random cells on
            // "K"; field 2 of a placed candy is its create-special id (of an obstacle, a number of
            // its own).
            const std::string pieceKey = CellField(LevelLayer::obj, r, c, 0);
            if (!hole && !(floorKey == "K" && pieceKey == "@")) {
                // The piece placed: the cell's key, or field 3 of a random cell ("@" a random candy,
                // "G" none). A key the piece table lacks would load as the first candy's colour.
                const std::string colour = CellField(LevelLayer::obj, r, c, 3);
                const std::string& placed = pieceKey == "@" ? colour : pieceKey;
                // "G" means no piece only in field 3 of a random cell; a cell whose own key is "G"
                // is looked up in the piece table.
                const bool none = placed == "@" || (pieceKey == "@" && placed == "G");
                if (!none && !pieces.dDataObj->ContainsKey(Obj::TableKey(placed)))
                    FailCell(LevelLayer::obj, r, c,
                             pieceKey == "@" ? "field 3 is no piece of the piece table" : "no piece of the piece table");
                // The anchor of a multi-cell obstacle (mark "1") heads a square down and to the right.
                if (const PieceKind* kind = none ? nullptr : PieceKinds::Of(Obj::TableKey(placed));
                    kind && kind->footprint > 0 && pieceKey != "@" && CellField(LevelLayer::obj, r, c, 1) == "1") {
                    const int side = kind->footprint;
                    // Rows grow upwards, so down is a smaller row. With side 3 and width 9, an
                    // anchor at row 2, column 6 just fits (lowest row 0, last column 8); row 1 or
                    // column 7 fails.
                    if (r - (side - 1) < 0 || c + side - 1 >= GribVisibleSize.width)
                        FailCell(LevelLayer::obj, r, c,
                                 "the anchor of a " + std::to_string(side) + "x" + std::to_string(side) +
                                     " obstacle: its cells leave the board");
                }
                if (pieceKey.find("NWJJ") != std::string::npos) CheckLauncherCell(r, c);
                const std::string createId = CellField(LevelLayer::obj, r, c, 2);
                if (pieceKey != "@" && createId != "@" && IsCandyKey(pieceKey)) {
                    try {
                        TableText::ParseInt(createId);
                    } catch (const CellFormatError&) {
                        FailCell(LevelLayer::obj, r, c, "field 2 is no create-special id");
                    }
                }
            }
            const std::string& portal = chuansong.at(r, c);
            // An "A" anywhere in the text asks for a number only on a "W" floor, a "B" on any
            // floor. The number is dropped; the call is made for the error it raises.
            if ((portal.find('A') != std::string::npos && floorKey == "W") || portal.find('B') != std::string::npos)
                PortalNumber(r, c);
        }
}

bool levelmanagersCandy::IsCandyKey(const std::string& key) {
    const DataGameObj& pieces = DataGameObj::Instance();
    if (!pieces.dDataObj->ContainsKey(key)) return false;
    const int type = pieces.GetKeyAndType_Int(key, DataGameObjType::type);
    return type >= 0 && type <= 5;
}

// A launcher's key is "NWJJ", a colour letter and a direction digit; its anchor counts 0 to 999 candies
// and has a service order, a number or "@".
void levelmanagersCandy::CheckLauncherCell(int r, int c) const {
    const std::string key = CellField(LevelLayer::obj, r, c, 0);
    // The length is tested first, so key[4] and key[5] are there to read. "NWJJC3" passes, while
    // "NWJJF3" and "NWJJC12" fail.
    if (key.size() != 6 || key.compare(0, 4, "NWJJ") != 0 || key[4] < 'A' || key[4] > 'E' || key[5] < '0' || key[5] > '9')
        FailCell(LevelLayer::obj, r, c, "a launcher's key is NWJJ, a colour letter A to E and a direction digit");
    if (CellField(LevelLayer::obj, r, c, 1) != "1") return;
    const std::string counter = CellField(LevelLayer::obj, r, c, 2);
    // Stays -1 when the text is no number, so the range test below reports both cases with one
    // message.
    int count = -1;
    try {
        count = TableText::ParseInt(counter);
    } catch (const CellFormatError&) {
    }
    if (count < 0 || count > 999) FailCell(LevelLayer::obj, r, c, "field 2, the launcher's counter, is no number of 0 to 999");
    const std::string order = CellField(LevelLayer::obj, r, c, 3);
    if (order == "@") return;
    try {
        TableText::ParseInt(order);
    } catch (const CellFormatError&) {
        FailCell(LevelLayer::obj, r, c, "field 3, the launcher's order, is no number and no \"@\"");
    }
}

// ---- cells

const BoardGrid<std::string>& levelmanagersCandy::Layer(LevelLayer layer) const {
    switch (layer) {
    case LevelLayer::floor: return floor;
    case LevelLayer::top: return top;
    case LevelLayer::down: return down;
    case LevelLayer::obj: return obj;
    case LevelLayer::collect: return collect;
    case LevelLayer::chuansong: break;
    }
    return chuansong;
}

// Throws on every path, and callers rely on that: PortalNumber has no return after it, and
// CellField goes on to index the fields. layerPath_ is indexed by the enum's value, so its order
// must match that of LevelLayer.
void levelmanagersCandy::FailCell(LevelLayer layer, int row, int col, const std::string& what) const {
    // Rows count from the bottom of the board and the file's lines from the top: with a height of
    // 9, row 0 is file row 8. The message gives both.
    const int fileRow = GribVisibleSize.height - 1 - row;
    throw LevelDataError(layoutFile_,
                         layerPath_[int(layer)] + "[" + std::to_string(fileRow) + "][" + std::to_string(col) + "] \"" +
                             Layer(layer).at(row, col) + "\" (row " + std::to_string(row) + ", column " +
                             std::to_string(col) + ")",
                         what);
}

std::string levelmanagersCandy::CellField(LevelLayer layer, int row, int col, int index) const {
    std::vector<std::string> fields = SplitCell(Layer(layer).at(row, col));
    if (index < 0 || index >= int(fields.size())) FailCell(layer, row, col, "has no field " + std::to_string(index));
    return std::move(fields[size_t(index)]);
}

int levelmanagersCandy::PortalNumber(int row, int col) const {
    const std::string field = CellField(LevelLayer::chuansong, row, col, 1);
    try {
        return TableText::ParseInt(field);
    } catch (const CellFormatError&) {
        FailCell(LevelLayer::chuansong, row, col, "field 1 is no portal number");
    }
}

// Null stands for a column with no entry and for one whose entry is empty. The pointer leads into
// topDownData, so it lasts only as long as that entry.
const std::map<std::string, std::string>* levelmanagersCandy::GetColumnRule(int col) const {
    auto it = topDownData.find(col);
    return it == topDownData.end() || it->second.empty() ? nullptr : &it->second;
}

std::string levelmanagersCandy::GetfloorKey_0(int row, int col) {
    // This accessor alone tests the cell first, so a place off the board can be asked for and
    // gives an empty key. The accessors below pass row and column straight on. All of them need
    // instance to be set.
    const levelmanagersCandy& l = *instance;
    return l.floor.Has(row, col) ? l.CellField(LevelLayer::floor, row, col, 0) : "";
}
std::string levelmanagersCandy::GetTopKey_0(int row, int col) { return instance->CellField(LevelLayer::top, row, col, 0); }
std::string levelmanagersCandy::GetDownKey_0(int row, int col) { return instance->CellField(LevelLayer::down, row, col, 0); }
std::string levelmanagersCandy::GetCollectKey_0(int row, int col) {
    return instance->CellField(LevelLayer::collect, row, col, 0);
}
std::string levelmanagersCandy::GetPortalKey_0(int row, int col) {
    return instance->CellField(LevelLayer::chuansong, row, col, 0);
}
std::string levelmanagersCandy::GetObjKey_0(int row, int col) { return instance->CellField(LevelLayer::obj, row, col, 0); }
// Unlike field 0, fields 1 to 3 may be missing from a text, and these accessors then throw
// LevelDataError. CheckLayerCells makes sure of them except in holes and in random cells on "K".
std::string levelmanagersCandy::GetObjKey_1(int row, int col) { return instance->CellField(LevelLayer::obj, row, col, 1); }
std::string levelmanagersCandy::GetObjKey_2(int row, int col) { return instance->CellField(LevelLayer::obj, row, col, 2); }
std::string levelmanagersCandy::GetObjKey_3(int row, int col) { return instance->CellField(LevelLayer::obj, row, col, 3); }

} // namespace game
