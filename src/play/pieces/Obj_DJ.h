#pragma once
// The drill (heads "NDJ1" to "NDJ4", body "NDJ0"; the digit names its direction: up, down, left,
// right): any hit on its head or body takes a segment, at most one per 100 ms.
#include "play/pieces/Drill.h"
#include "play/pieces/PieceKind.h"
#include "platform/core/Clock.h"

namespace game {

class Obj_DJ : public Drill {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_DJ";
    static constexpr double kGapMs = 100;
    static void BuildTemplate(engine::GameObject& g);

    // The head learns its body from the filled board.
    void InitSetKey(Obj* _obj);
    // The throttle: true (and stamped) unless a hit was taken less than 100 ms ago.
    bool checktime();
    void Remove();
    engine::Routine IERemoveSound();
    bool PD_Count() const { return ilen <= 0; }

    double lasttime = 0;  // game ms of the last hit taken
};

} // namespace game
