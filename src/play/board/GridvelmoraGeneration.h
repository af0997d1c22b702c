#pragma once
// The floor layer of the board: floored cells and holes, buried collectables, portals and the border
// around the floor, built at level start; it answers the cell questions of whatever moves pieces
// (holes, pass-through holes, feeding holes, portal ends) and raises cells above the tutorial's mask.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play/board/BoardGrid.h"
#include "play/board/EdgeObj.h"
#include "play/board/FloorObj.h"
#include "play/pieces/CollectObj.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace game {

class Obj;

// One border piece as the border rules choose it for a cell.
struct EdgePiece {
    EdgeType type = EdgeType::Line;
    CornerDirectionType direction = CornerDirectionType::Left;
    EdgeABType half = EdgeABType::A;
    bool operator==(const EdgePiece&) const = default;
};

// Builder and owner of the floor layer, the portals and the border.
class GridvelmoraGeneration : public engine::Component {
public:
    static inline engine::Ref<GridvelmoraGeneration> instance;
    static constexpr const char* kPortalATemplatePath = "board/PortalEndA";
    static constexpr const char* kPortalBTemplatePath = "board/PortalEndB";
    static constexpr const char* kWaveTemplatePath = "board/h_Wave";
    static void BuildPortalATemplate(engine::GameObject& g);
    static void BuildPortalBTemplate(engine::GameObject& g);
    static void BuildWaveTemplate(engine::GameObject& g);

    // Builds floor, collectables, portals and border at level start (after the level's counters).
    void Init();

    // Cell queries. Off the board a cell counts as a hole that nothing falls through, feeds or sends.
    bool CheckFloorNull(int row, int col) const;          // a hole
    bool CheckFloorIs_MoveDown(int row, int col) const;   // a hole that pieces fall through
    bool CheckFloorIs_MoveDown_(int row, int col) const;  // a floor key that pieces fall through
    bool checkD(int row, int col) const;                  // a feeding hole
    // A feeding hole whose cell below is floored and empty (never in row 0).
    bool checkDiaoluoD(int row, int col) const;
    // From the cell downwards, each floored empty cell as "row,col,istate", the lowest first.
    void addDownList(int row, int col, std::vector<std::string>& list, int istate) const;
    bool PD_portal_A(int row, int col) const;  // a free receiving end
    // The first free receiving end of portal number index + 1; (-1, -1) when there is none.
    engine::Vec2 Get_PortalPosA(int index) const;
    // The cell above is a sending end whose number has a free receiving end.
    bool PD_portal_B(int row, int col) const;
    // The cell sends: gives the free receiving end and plays the portal effect pair.
    bool PD_IsPortal(int row, int col, engine::Vec2& cell) const;
    // Some piece at or above a sending end of this receiving end's number came out here this fall.
    bool PD_portal_B_UpObjCanDrop(int row, int col) const;

    // Border and tutorial highlight.
    void EdgeInit();
    // x a column, y a row: off the board or a hole.
    bool CheckFloorNull_Edge(int x, int y) const;
    void CornerInstantiate(int row, int col, EdgeType type, CornerDirectionType direction, EdgeABType half);
    // The border pieces of a floored cell, given which neighbours (dx columns right, dy rows up) are
    // holes or off the board.
    static std::vector<EdgePiece> ChooseEdges(const std::function<bool(int dx, int dy)>& empty);
    void SetGridHightLayer(int row, int col);
    void ClearGridHightLayer(int row, int col);
    void OpenMask();
    void CloseMask();

    // Set in the scene.
    engine::Ref<engine::GameObject> floorParent, collectParent, chuansongParent, edgeParent, maskObj;
    const engine::Template* floorTemplate = nullptr;
    const engine::Template* collectTemplate = nullptr;
    const engine::Template* portalATemplate = nullptr;
    const engine::Template* portalBTemplate = nullptr;
    const engine::Template* edgeTemplate = nullptr;

    BoardGrid<engine::Ref<FloorObj>> floorObjArray;
    BoardGrid<engine::Ref<CollectObj>> collectArray;
    BoardGrid<bool> portal_Data_A;
    BoardGrid<int> portal_Data_B;
    std::map<int, std::vector<engine::Vec2>> portal_Dic_A;  // cells as (row, column)
    std::map<int, std::vector<engine::Vec2>> portal_Dic_B;

protected:
    void Awake() override { instance = this; }

private:
    void floorInstantiate(int row, int col, const std::string& key);
    void Build_H();
    void SetLayerOrders(int row, int col, int floorOrder, int downOrder, int pieceOrder, int coverOrder);
    bool FallsThrough(int row, int col) const;
    Obj* PieceAt(int row, int col) const;
    bool HasCover(int row, int col) const;
};

} // namespace game
