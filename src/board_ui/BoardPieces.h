#pragma once
// The board's pieces as the display's own rules pick them (the bonus, the crown streak's specials):
// the visible cells without a cover, rows from the bottom, columns from the left.
#include "play/LevelControl.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game::boardpieces {

template <class F>
void ForUncoveredPieces(F visit) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level) return;
    for (int row = 0; row < level->GribVisibleSize.height; ++row)
        for (int col = 0; col < level->GribVisibleSize.width; ++col)
            if (Obj* piece = LevelControl::PieceAt(row, col); piece && !LevelControl::CoveredAt(row, col)) visit(*piece);
}

inline bool IsSpecial(const Obj& piece) { return piece.data.skillType != SkilltarvinType::None; }

// A candy of one of the six colours, no special, at rest: one a special may go on.
inline bool PlainIdleCandy(const Obj& piece) {
    return !IsSpecial(piece) && piece.data.objState() == ObjState::None && piece.data.type >= 0 && piece.data.type <= 5;
}

} // namespace game::boardpieces
