#pragma once
// The map's icon of a running gift offer (1 or 2): its count-down to the offer's end, every second;
// hidden when no such offer runs, and it hides itself (and clears both offers once the time is out)
// when the offer ends. The icon sells nothing itself: the offers sell from the out-of-moves path.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace game {

class HotIcon : public engine::Component {
public:
    // The count-down of an offer with r seconds left: "h:mm:ss", the hours without a leading zero;
    // "" at 0 or less.
    static std::string TimeText(int64_t r);
    // Seconds to the offers' end time.
    static int64_t SecondsLeft();
    // Whether the offer of that type (1 or 2) runs.
    static bool Active(int hotType);

    // Builds the icon in its place on the map.
    static HotIcon* Build(engine::GameObject& place, int hotType);

    int hotType = 1;
    engine::Ref<engine::Text> text;
    engine::RoutineHandle cor;

protected:
    void Start() override;

private:
    engine::Routine UpdateTime();
};

} // namespace game
