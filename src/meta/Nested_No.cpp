#include "meta/Nested_No.h"

#include "meta/LevelScrollView.h"

namespace game {

void Nested_No::SetPager(bool on) {
    LevelScrollView::Switch(anotherScrollRect.TryGet(), anotherLevelScrollView.TryGet(), on);
}

void Nested_No::OnPointerDown(const engine::PointerEventData&) { SetPager(false); }
void Nested_No::OnPointerUp(const engine::PointerEventData&) { SetPager(true); }

} // namespace game
