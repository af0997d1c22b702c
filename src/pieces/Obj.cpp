/*
 * Stores the two sorting orders separately, so lowering the guide order lets the default one show
 * again.
 */
#include "pieces/Obj.h"

#include <algorithm>

namespace game {

void Obj::SetOrderLayer(bool defOrderLayer, int i) {
    if (defOrderLayer) data.defOrderLayer = i;
    else data.guideOrderLayer = i;
    if (img) img->SetSortingOrder(std::max(data.defOrderLayer, data.guideOrderLayer));
}

} // namespace game
