#pragma once
// The cover layer of the board: builds the covers at level start, owns the cover grid, applies hits
// at most once per removal id and move, and frees the piece when its cover goes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "play/board/BoardGrid.h"
#include "play/board/TopObj.h"
#include "platform/core/Component.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace game {

// Builder and owner of the cover layer.
class TopvelmoraGeneration : public engine::Component {
public:
    static inline engine::Ref<TopvelmoraGeneration> instance;

    // Builds the covers of the floored cells, then the curtains, at level start (after the floor).
    void Init();
    // A new move: every removal id may hit again.
    void Clear();
    // Marks the uncovered cells beside a cover that matches beside it damage.
    void RefreshTopData();
    // The covers beside the cell that a match on it damages (left, right, above, below); empty for none.
    std::vector<engine::Ref<TopObj>> IsTopGround(int row, int col) const;
    // One hit on the cover of a cell (none there, or off the board: nothing). `isx` has no effect.
    void DesTopObj(int row, int col, const std::string& removeStr, bool isx);
    // One hit on each cover beside a match. `FlyX` has no effect.
    void DesTopObj(const std::vector<engine::Ref<TopObj>>& list, const std::string& removeStr, bool FlyX);
    // The curtain head of the curtain the cell belongs to, or none.
    TopObj* RemoveChuangLian(int row, int col) const;
    void InitNext();
    // The first lock head of the letter that still needs tokens, or none (TopObjLocks.cpp).
    TopObj* clearTopSuo(const std::string& key) const;
    // A lock head waiting for the letter takes a token flown from the cell's piece; the head counts it
    // when it lands. No token flies when the cell holds no piece.
    void topflytop(const std::string& key, int row, int col);
    // The cover on a cell, or none (also off the board, or before the layer is built).
    TopObj* TopObjAt(int row, int col) const;
    // The same for the level's cover layer, none also while there is no layer; a cell is (row, column).
    static TopObj* CoverOn(int row, int col) {
        const TopvelmoraGeneration* covers = engine::Expect(instance, __func__);
        return covers ? covers->TopObjAt(row, col) : nullptr;
    }
    static TopObj* CoverOn(engine::Vec2 cell) { return CoverOn(int(cell.x), int(cell.y)); }

    // Set in the scene.
    engine::Ref<engine::GameObject> TopParent;
    const engine::Template* topTemplate = nullptr;

    BoardGrid<engine::Ref<TopObj>> TopObjArray;
    BoardGrid<bool> top_Data;
    // Removal ids that hit each cover this move, by the cover's object id (curtains: on the head).
    std::map<int64_t, std::vector<std::string>> removeStr_List;
    std::vector<engine::Ref<TopObj>> ListNSUOXA;  // colour-lock heads, in creation order

protected:
    void Awake() override { instance = this; }

private:
    // Records the id on the cover; false when it hit this cover already.
    bool Record(const TopObj& cover, const std::string& removeStr);
    void PlayRemoveAnim(const TopObj& cover);
};

} // namespace game
