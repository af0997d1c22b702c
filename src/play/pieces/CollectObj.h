#pragma once
// A buried collectable of one to nine cells under the board's tiles: its record, its footprint and its
// picture. It is collected once no tile whose key contains "IC" is left on any cell of its footprint.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

// One buried collectable.
class CollectObj : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/CollectObj";
    static constexpr int kOrder = -12;  // between the floor and the tiles
    // The collectable and its picture, the child "Img".
    static void BuildTemplate(engine::GameObject& g);

    struct collectData {
        std::string Key = "";
        engine::Vec2 Position{0, 0};  // the anchor, the footprint's top-left cell: x the row, y the column
        int i_Num = 0;       // cells: 1, 2, 4, 6 or 9 (any other number counts as one)
        int direction = 0;   // 1: the long side is vertical
        int imgIndex = 0;
    };

    // Builds the collectable anchored at the cell from the collectable table and enters it in every
    // cell of its footprint.
    void InitCollectCream(int row, int col, std::string key);
    // The footprint's cells on the board, anchor first (the same list each time).
    std::vector<engine::Vec2>& GetPosList(int i_Num, int direction);
    // The picture's offset from the anchor cell's centre.
    engine::Vec3 GetImgPostion() const;
    // No tile with "IC" in its key is left on the footprint.
    bool PD_IsClear() const;

    collectData ice;
    std::vector<engine::Vec2> pos;
};

} // namespace game
