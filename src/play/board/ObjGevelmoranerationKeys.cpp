// The keys of a refill's new pieces: scripted drops, the special columns of level 100 and the column
// rules, held to the spawn budgets and the completed targets; then the colours of the cells left open,
// and what a batch key makes when the piece is created.
#include <algorithm>
#include <optional>

#include "play/BoardHud.h"
#include "play/board/ObjGevelmoraneration.h"
#include "data/TableText.h"
#include "data/Ulti.h"

namespace game {

namespace {
const std::string kOffBoard = "ERROR";

// The obstacle kinds whose spawns a budget caps ("NXN" has a rule of its own).
struct Budget {
    bool levelmanagersCandy::*flag;
    std::vector<std::string> keys;
    int levelmanagersCandy::*budget;
};
const std::vector<Budget>& Budgets() {
    static const std::vector<Budget> budgets = {
        {&levelmanagersCandy::isHDJ, {"NHDJ2", "NHDJ1"}, &levelmanagersCandy::iaddHDJ},
        {&levelmanagersCandy::isDL, {"NDL2"}, &levelmanagersCandy::iaddDL},
        {&levelmanagersCandy::isJD, {"NJD"}, &levelmanagersCandy::iAddJD},
        {&levelmanagersCandy::isNHP1, {"NHP2"}, &levelmanagersCandy::iAddNHP1},
        {&levelmanagersCandy::isNPIG, {"NPIG"}, &levelmanagersCandy::iAddNPIG},
        {&levelmanagersCandy::isNBS1, {"NBS2"}, &levelmanagersCandy::iAddNBS1},
        {&levelmanagersCandy::isNZHUA1, {"NZHUA2"}, &levelmanagersCandy::iAddNZHUA1},
        {&levelmanagersCandy::isNZZ1, {"NZZ3"}, &levelmanagersCandy::iAddNZZ1},
    };
    return budgets;
}
constexpr int kLowestBudget = -4;  // a budget may go this far below 0 and still allow a piece

// The colour keys of the spawn list in a random order, weights ignored.
std::vector<std::string> ShuffledSpawnKeys() {
    std::vector<std::string> keys;
    for (const LevelObject& entry : levelmanagersCandy::instance->gemSpawnChance) keys.push_back(entry.key);
    if (!keys.empty()) Ulti::Shuffle(keys, -1);
    return keys;
}
} // namespace

// ---- the configured key of a new cell

std::string ObjGevelmoraneration::checkTopConfig(int col) {
    std::string key = getDropKey(col);
    if (!key.empty()) return key;
    const levelmanagersCandy& level = *levelmanagersCandy::instance;
    if (level.iLev == 100) {
        if (col == 7) return "SKILL";
        if (col == 6) return "SKILLX";
    }
    if (!level.levelHeadRandm) return "";
    const std::map<std::string, std::string>* rule = level.GetColumnRule(col);
    if (!rule || !rule->count("key") || rule->at("key") == "N") return "";
    const std::string& ruleKey = rule->at("key");
    const std::string val = rule->count("val") ? rule->at("val") : "";
    if (val == "100") return ruleKey;
    int percent = 0;
    try {
        percent = TableText::ParseInt(val);
    } catch (const std::exception&) {
        return "";  // a rule without a percent gives nothing
    }
    return RandomInt(0, 100) <= percent ? ruleKey : "";
}

std::string ObjGevelmoraneration::GetDDOverKey(const std::string& key, int col) {
    if (key.empty()) return "";
    levelmanagersCandy& level = *levelmanagersCandy::instance;
    for (const Budget& b : Budgets()) {
        if (!(level.*b.flag) || std::find(b.keys.begin(), b.keys.end(), key) == b.keys.end()) continue;
        if (level.*b.budget < kLowestBudget) return "";
        level.*b.budget -= 1;
    }
    if (level.isXN && key == "NXN") {
        if (level.iAddXn < kLowestBudget || Ulti::checktopXN(col)) return "";
        level.iAddXn -= 1;
        return key;
    }
    return checkRW(key) ? "" : key;
}

bool ObjGevelmoraneration::checkRW(const std::string& key) {
    if (std::find(rwoklist.begin(), rwoklist.end(), key) != rwoklist.end()) return true;
    const BoardHud& hud = BoardHud::Get();
    for (int i = 0; i < hud.TargetCount(); ++i) {
        const std::optional<BoardHud::Target> target = hud.TargetAt(i);
        if (target && target->numberint <= 0 && target->key == key) {
            rwoklist.push_back(key);
            return true;
        }
    }
    return false;
}

// ---- colours of the open cells

bool ObjGevelmoraneration::getcrush3() const { return Ulti::RandomInt(0, 100) < levelmanagersCandy::instance->crush3; }

std::string ObjGevelmoraneration::GetDropTmpKey(int x, int y) const {
    const Obj* piece = PieceAt(x, y);
    return piece ? piece->data.key : kOffBoard;
}

std::string ObjGevelmoraneration::getKeyNoCrush(int row, int col) const {
    const std::vector<std::string> keys = ShuffledSpawnKeys();
    if (keys.empty()) return "";
    const auto T = [this](int x, int y) { return GetDropTmpKey(x, y); };
    for (const std::string& k : keys) {
        const auto same = [&](int x, int y) { return T(x, y) == k; };
        const bool line = (same(row + 1, col) && same(row + 2, col)) || (same(row - 1, col) && same(row - 2, col)) ||
                          (same(row, col + 1) && same(row, col + 2)) || (same(row, col - 1) && same(row, col - 2)) ||
                          (same(row - 1, col) && same(row + 1, col)) || (same(row, col - 1) && same(row, col + 1));
        // Only the squares to the lower left and to the upper right are looked at.
        const bool square = (same(row, col - 1) && same(row - 1, col - 1) && same(row - 1, col)) ||
                            (same(row, col + 1) && same(row + 1, col + 1) && same(row + 1, col));
        if (!line && !square) return k;
    }
    return keys.back();
}

std::string ObjGevelmoraneration::geteasyRandKey() const {
    const std::vector<std::string> keys = ShuffledSpawnKeys();
    return keys.empty() ? "" : keys.front();
}

void ObjGevelmoraneration::FullInRand() {
    for (int row = 0; row < cobjArry.rows(); ++row)
        for (int col = 0; col < cobjArry.cols(); ++col) {
            std::optional<CObj>& entry = cobjArry.at(row, col);
            if (!entry || entry->key != "@") continue;
            entry->key = getcrush3() ? getRandKey() : getKeyNoCrush(row, col);
        }
}

// ---- what a batch key makes

ObjGevelmoraneration::TopDropPiece ObjGevelmoraneration::GetTopDropPiece(const std::string& batchKey) {
    if (batchKey == "SKILL") {
        const int d = Ulti::RandomInt(1, 10);
        return {"A", d <= 2 ? 5 : Ulti::RandomInt(1, 4)};
    }
    if (batchKey == "SKILLX") return {"A", Ulti::RandomInt(1, 10) >= 8 ? 5 : 4};
    if (batchKey == "SKILLHV") {
        const int d = Ulti::RandomInt(1, 10);
        return {"A", d <= 3 ? 1 : d <= 7 ? 2 : 3};
    }
    if (batchKey == "SKILL_1") return {"A", 1};
    if (batchKey == "SKILL_2") return {"A", 2};
    if (batchKey == "SKILL_3") return {"A", 3};
    if (batchKey == "SKILL_4") return {"A", 4};
    return {batchKey, -1};
}

} // namespace game
