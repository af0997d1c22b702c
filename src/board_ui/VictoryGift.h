#pragma once
// The start panel's crown streak: an icon for 0 to 3 crowns, a bar and "n/3". A streak that changed
// since the display last showed it grows or shrinks the bar from where it was.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class VictoryGift : public engine::Component {
public:
    // The bar's fill for a crown count: 0, 0.36, 0.665, and full from 3 on.
    static float Fill(int count);

    void MyStart();
    // Draws the display for count c (a negative count leaves the bar as it is).
    void setdata(int c);
    engine::Routine uplevel();
    engine::Routine uplevel2();
    void ClickHelp();

    std::vector<engine::Ref<engine::Image>> iconlist;  // 0, 1, 2 and 3 crowns
    engine::Ref<engine::Image> Line;
    engine::Ref<engine::Text> linetext;

private:
    void ShowCount(int count);
};

} // namespace game
