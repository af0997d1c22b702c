// The border around the floor and the tutorial's highlight of single cells.
#include "play/board/DownGeneration.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "shell/MyResources.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
constexpr int kHighlightOrder = 1100;
constexpr int kPieceGuideOrder = -10;
constexpr int kCoverOrder = 0;

// One rule of the border: when every listed neighbour is as asked, the piece is made.
struct EdgeRule {
    // A neighbour, as a step from the cell, and the answer it must give: true for a hole or off
    // the board, false for floored.
    struct Need {
        int dx, dy;
        bool empty;
    };
    Need needs[3];
    // How many entries of `needs` are tested. The Interior rules use two, and their zeroed third
    // entry must stay out of the test because it would ask about the cell itself.
    int count;
    EdgePiece piece;
};

using ET = EdgeType;
using CD = CornerDirectionType;
using AB = EdgeABType;

// E: a hole or off the board; F: floored. dy = +1 is the row above.
constexpr bool E = true, F = false;
// Rules don't exclude each other. A lone cell meets the four OutSide rules and gets four corners.
// A cell with just its right neighbour floored gets the two left corners plus half B of its top
// and bottom; that neighbour adds half A, so the sides join. Interior rules test the horizontal
// neighbour, so in an L of three cells the inner corner is made once, by the cell beside the hole.
const EdgeRule kRules[] = {
    {{{-1, 0, E}, {0, 1, E}, {-1, 1, E}}, 3, {ET::OutSide, CD::Left, AB::A}},
    {{{1, 0, E}, {0, 1, E}, {1, 1, E}}, 3, {ET::OutSide, CD::Top, AB::A}},
    {{{-1, 0, E}, {0, -1, E}, {-1, -1, E}}, 3, {ET::OutSide, CD::Bot, AB::A}},
    {{{1, 0, E}, {0, -1, E}, {1, -1, E}}, 3, {ET::OutSide, CD::Right, AB::A}},
    {{{1, 0, F}, {0, 1, E}, {1, 1, E}}, 3, {ET::Line, CD::Top, AB::B}},
    {{{-1, 0, F}, {-1, 1, E}, {0, 1, E}}, 3, {ET::Line, CD::Top, AB::A}},
    {{{1, 0, F}, {0, -1, E}, {1, -1, E}}, 3, {ET::Line, CD::Bot, AB::B}},
    {{{-1, 0, F}, {-1, -1, E}, {0, -1, E}}, 3, {ET::Line, CD::Bot, AB::A}},
    {{{0, 1, F}, {-1, 0, E}, {-1, 1, E}}, 3, {ET::Line, CD::Left, AB::B}},
    {{{0, -1, F}, {-1, -1, E}, {-1, 0, E}}, 3, {ET::Line, CD::Left, AB::A}},
    {{{0, 1, F}, {1, 0, E}, {1, 1, E}}, 3, {ET::Line, CD::Right, AB::B}},
    {{{0, -1, F}, {1, -1, E}, {1, 0, E}}, 3, {ET::Line, CD::Right, AB::A}},
    {{{1, 0, E}, {1, -1, F}}, 2, {ET::Interior, CD::Top, AB::A}},
    {{{-1, 0, E}, {-1, -1, F}}, 2, {ET::Interior, CD::Left, AB::A}},
    {{{1, 0, E}, {1, 1, F}}, 2, {ET::Interior, CD::Right, AB::A}},
    {{{-1, 0, E}, {-1, 1, F}}, 2, {ET::Interior, CD::Bot, AB::A}},
};
} // namespace

// ---- border

std::vector<EdgePiece> GridvelmoraGeneration::ChooseEdges(const std::function<bool(int dx, int dy)>& empty) {
    // Collects every matching rule in table order; an empty result is normal for a cell surrounded
    // by floor.
    std::vector<EdgePiece> pieces;
    for (const EdgeRule& rule : kRules) {
        bool holds = true;
        // Ends at the first neighbour that doesn't fit, so later ones aren't asked.
        for (int i = 0; i < rule.count && holds; ++i)
            holds = empty(rule.needs[i].dx, rule.needs[i].dy) == rule.needs[i].empty;
        if (holds) pieces.push_back(rule.piece);
    }
    return pieces;
}

// Swaps the arguments: the border works in x, y while the grid is indexed by row, column.
bool GridvelmoraGeneration::CheckFloorNull_Edge(int x, int y) const { return CheckFloorNull(y, x); }

void GridvelmoraGeneration::EdgeInit() {
    for (int x = 0; x < floorObjArray.cols(); ++x)
        for (int y = 0; y < floorObjArray.rows(); ++y) {
            // Holes make no pieces of their own; the border is drawn from the floored side.
            if (CheckFloorNull_Edge(x, y)) continue;
            // Neighbours beyond the grid read as holes, which gives tiles on the board's rim their
            // border without special cases.
            const auto empty = [this, x, y](int dx, int dy) { return CheckFloorNull_Edge(x + dx, y + dy); };
            for (const EdgePiece& p : ChooseEdges(empty)) CornerInstantiate(y, x, p.type, p.direction, p.half);
        }
}

void GridvelmoraGeneration::CornerInstantiate(int row, int col, EdgeType type, CornerDirectionType direction,
                                              EdgeABType half) {
    // Without a template the board simply has no border.
    if (!edgeTemplate) return;
    engine::GameObject* g = edgeTemplate->Instantiate(edgeParent.TryGet());
    g->GetComponent<EdgeObj>()->InitEdge(row, col, type, direction, half);
}

// ---- highlight

void GridvelmoraGeneration::SetLayerOrders(int row, int col, int floorOrder, int downOrder, int pieceOrder,
                                           int coverOrder) {
    // Each layer is handled on its own: an empty spot or a missing manager skips that layer and
    // the rest still get their order. Cells off the grid yield an empty reference here.
    if (FloorObj* floor = floorObjArray.Get(row, col, {}).TryGet()) floor->SetOrerinLayer(floorOrder);
    if (const DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__))
        if (DownObj* down = downs->downArray.Get(row, col, {}).TryGet()) down->SetOrerinLayer(downOrder);
    if (const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__))
        if (Obj* piece = pieces->PieceAt(row, col)) piece->SetOrderLayer(0, pieceOrder);
    if (const TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__))
        if (TopObj* cover = covers->TopObjAt(row, col)) cover->SetOrerinLayer(coverOrder);
}

void GridvelmoraGeneration::SetGridHightLayer(int row, int col) {
    // A special shows its plain kind picture above the mask.
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (Obj* piece = pieces ? pieces->PieceAt(row, col) : nullptr; piece && res && piece->img) {
        // Stays null for kinds without a case and for empty picture lists; the piece then keeps
        // the picture it has.
        engine::SpriteRef sprite;
        switch (piece->data.skillType) {
        case SkilltarvinType::X_SKILL: sprite = res->skillSprites_X.empty() ? nullptr : res->skillSprites_X[0]; break;
        case SkilltarvinType::H_SKILL: sprite = res->skillSprites_H.empty() ? nullptr : res->skillSprites_H[0]; break;
        case SkilltarvinType::V_SKILL: sprite = res->skillSprites_V.empty() ? nullptr : res->skillSprites_V[0]; break;
        case SkilltarvinType::C_SKILL: sprite = res->skillSprites_C; break;
        // L and T share one picture, the first of the L list.
        case SkilltarvinType::L_SKILL:
        case SkilltarvinType::T_SKILL: sprite = res->skillSprites_L.empty() ? nullptr : res->skillSprites_L[0]; break;
        default: break;
        }
        if (sprite) piece->img->SetSprite(sprite);
    }
    // Runs even when no picture was swapped, so a cell without a piece still has its floor,
    // under-tile and cover raised.
    SetLayerOrders(row, col, kHighlightOrder, kHighlightOrder, kHighlightOrder, kHighlightOrder);
}

// Puts back sorting orders only; the piece's picture isn't touched here. Floor and under-tile
// return to the orders their templates start with.
void GridvelmoraGeneration::ClearGridHightLayer(int row, int col) {
    SetLayerOrders(row, col, FloorObj::kOrder, DownObj::kOrder, kPieceGuideOrder, kCoverOrder);
}

// Does nothing when the scene has set no mask, as does CloseMask.
void GridvelmoraGeneration::OpenMask() {
    if (maskObj) maskObj->SetActive(true);
}

void GridvelmoraGeneration::CloseMask() {
    if (maskObj) maskObj->SetActive(false);
}

} // namespace game
