#pragma once
// The loaded level: board size, moves, type, targets, spawn weights, the six layer grids as cell
// texts, the column rules and the scripted drops. The board reads it directly through its instance;
// the refill, the pieces and the board interface write its budgets and flags back.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "play/board/BoardGrid.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/io/Json.h"

namespace game {

// The level types 1 to 11; 9, 10 and 11 keep their targets as a list, 10 has a time limit.
enum class LevelsType : int { _1 = 1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11 };

// The special a placed piece is created as (field 2 of a piece cell).
enum class CreateSkvelmoraillType : int { NONE = -1, H_SKILL = 1, V_SKILL = 2, L_SKILL = 3, T_SKILL = 4, C_SKILL = 7, X_SKILL = 8 };

// A target count or a spawn weight of a key.
struct LevelObject {
    std::string key = "";
    int value = 0;
    int totalValue = 0;  // level type 1: the playable cells
};

// One colour-lock setting as the level file gives it: a head's key, and "count-x-y".
struct LevelSuoConfig {
    std::string key = "";
    std::string value = "";
};

// A colour lock's setting read: the tokens it needs, and where its key icon sits from the head's cell
// in half cells (x to the right, y down).
struct LockSetting {
    int count = 0;
    float x = 0, y = 0;
};

struct LevelObjectPeople {
    std::string key = "";
};

struct Size {
    int width = 0;
    int height = 0;
};

// The six layers of a level, in the order of the file.
enum class LevelLayer : int { floor, top, down, obj, collect, chuansong };

// The level of the board scene.
class levelmanagersCandy : public engine::Component {
public:
    static inline engine::Ref<levelmanagersCandy> instance;
    // The largest board any screen shows whole: 15 columns and their frame fit across the widest
    // (a tablet's 3:4), 12 rows between the HUD and the mascot on the tallest (9:19.5). A 9 x 9
    // board fits every screen.
    static constexpr int kMaxWidth = 15, kMaxHeight = 12;
    // The most moves a level may give: the move counter shows three digits, and the bonus for that
    // many moves left still adds up within a score.
    static constexpr int kMaxMoves = 999;

    // Loads the selected level: its layout, then the camera fit, then its scripted drops. Throws
    // LevelDataError when the layout is missing or unsound.
    void Init();
    void LoadLevelData();
    void LoadDrop();

    // The selected level of the stored player data; a negative value is stored as 1.
    static int level();
    static void level(int value);
    // The layout a level uses: above 1800 the levels 1291 to 1800 repeat; never below 1.
    static int LayoutLevel(int level);
    // The game ships a layout file for the level (after that wrap): a level without one cannot be
    // played, and the maps and start buttons keep it locked.
    static bool HasLayout(int level);
    static bool checkNew();
    // The single target of level types 1 to 8 (none on the other types, or with no level).
    static LevelObject* currentTarget();
    // Two specials swapped together: with 5 moves or more left, a positive assist meter drops to 0.
    void clearSkillPower();
    static int GetCreateSkillTypeForID(int id);

    // Fields of a cell's text (split on "#"). GetfloorKey_0 answers "" off the board; the others
    // throw off the board, and every reader throws LevelDataError for a field the text lacks.
    static std::string GetfloorKey_0(int row, int col);
    static std::string GetTopKey_0(int row, int col);
    static std::string GetDownKey_0(int row, int col);
    static std::string GetCollectKey_0(int row, int col);
    static std::string GetPortalKey_0(int row, int col);
    static std::string GetObjKey_0(int row, int col);
    static std::string GetObjKey_1(int row, int col);
    static std::string GetObjKey_2(int row, int col);
    static std::string GetObjKey_3(int row, int col);
    // A plain candy's key (table type 0 to 5): field 2 of its cell is a create-special id; an
    // obstacle's field 2 is a number of its own (a launcher's counter).
    static bool IsCandyKey(const std::string& key);
    // The fields of a cell text, split on "#" ("A#1" -> "A", "1").
    static std::vector<std::string> SplitCell(const std::string& text);
    // Field `index` of a cell of a layer.
    std::string CellField(LevelLayer layer, int row, int col, int index) const;
    // Field 1 of a portal cell as an integer (LevelDataError when it is none).
    int PortalNumber(int row, int col) const;
    // The setting of a colour-lock head's key (its first record), none without one. LevelDataError,
    // naming the head, when the value is no "count-x-y" or the count has more than three digits.
    std::optional<LockSetting> LockSettingOf(const std::string& headKey) const;
    const BoardGrid<std::string>& Layer(LevelLayer layer) const;

    // The spawn rule of a column, or none: columns beyond the rules read (and beyond 0 to 9) have none.
    const std::map<std::string, std::string>* GetColumnRule(int col) const;

    // Steps of the load.
    void ClearAllData();
    int GetTargetCount();
    int GetTotalDownAffectTargetCount() const;
    void Modle();

    engine::Json dJsonData;
    std::string levelName;
    bool isSingleRoom = false;
    int moveStep = 0;
    int gamend = 30;
    int crush3 = 5;
    std::optional<LevelObject> ObjTarget_Queue;
    std::vector<LevelObjectPeople> ObjTargetPeople;
    std::vector<LevelObject> gemSpawnChance;
    std::vector<LevelObject> gemSpawnChanceAll;
    std::vector<LevelObject> gemSpawnChanceSkill;
    std::vector<LevelObject> NewTarget;
    std::vector<LevelSuoConfig> suoconfig;
    int bosstime = 60;
    Size GribVisibleSize;
    int allTarget = 0;
    int levelMasteryScore1 = 1, levelMasteryScore2 = 1, levelMasteryScore3 = 1;
    BoardGrid<std::string> floor, collect, down, obj, top, chuansong;
    std::map<int, std::map<std::string, std::string>> topDownData;
    bool dropdatastate = false;
    std::vector<std::vector<std::string>> dropData;
    bool levelHeadRandm = false;
    bool istopsuo = false;
    bool isXN = false, isWJJ = false, isdeng = false, isEmail = false, isGT = false, isFEID = false, isHDJ = false,
         isNG = false, isSuo = false, isJD = false, isBz = false, isNT = false, isDL = false, isNHP1 = false,
         isNPIG = false, isNBS1 = false, isNZHUA1 = false, isNZZ1 = false, isNQW = false, isNQWMoveState = false,
         isNE = false, isNMAOZI = false;
    int iNeCount = 0, iFEIDCount = 0, iNGTCount = 0;
    int iAddNHP1 = 0, iAddNPIG = 0, iAddNBS1 = 0, iAddNZHUA1 = 0, iAddNZZ1 = 0, iAddXn = 0, iAddNG = 0, iAddcolorZ = 0,
        iAddJD = 0, iaddHDJ = 0, iaddDL = 0, iAddNHP = 0;
    bool IsDownFloorHasD = false;
    int DropXn = 0;
    int iLev = 0;

    // The loaded level's, set anew by Init at each level start.
    static inline LevelsType levelsType = LevelsType::_1;
    static inline bool _affect = false;
    static inline bool _portal = false;
    static inline bool _iceDown = false;
    static inline float candysize = 1;
    static inline float DropCreateSkill = 0;  // the assist meter

protected:
    void Awake() override { instance = this; }

private:
    void ReadTargets(const engine::Json& settings, const std::string& settingsPath);
    // Every cell text that the layer builders read must be sound before anything is built.
    void CheckLayerCells() const;
    void CheckLauncherCell(int row, int col) const;
    [[noreturn]] void FailCell(LevelLayer layer, int row, int col, const std::string& what) const;

    std::string layoutFile_ = "";              // folder/name of the layout read, for messages
    std::string layerPath_[6] = {"", "", "", "", "", ""};  // property path of each layer
    std::string suodataPath_ = "";             // property path of the colour-lock settings
};

} // namespace game
