#pragma once
// The colour launcher (keys "NWJJ" + colour letter + direction digit), whose component sits on its
// anchor cell: its piece kind, its colour, the candies it still wants and its place among the launchers
// of its colour. Removed candies of its colour fly to it (ObjGevelmoraneration::WJJfly).
// STAND-IN until the launcher lands: it reserves and counts the candies flown to it, draws its piece's
// own picture and never fires.
#include <string>

#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class Obj;

class Obj_WJJ : public engine::Component {
public:
    static const PieceKind kind;

    // Set-up on the anchor: colour and direction from the key, the counter (0 means 10) and the order
    // ("@" means 1) from fields 2 and 3 of the cell; it joins the level's launchers.
    void SetUp(Obj& anchor, const std::string& key);
    // The colour letter (the first of "A" to "E" in the key) and the direction (its sixth character).
    void initKey(const std::string& key);
    void initnumber(int n);
    // One incoming candy reserved: max goes down by 1 while above 0.
    void ReadRemove();
    // A reserved candy has landed.
    void Remove();
    // Where the candies land (world): the launcher's counter.
    engine::Vec3 NumberPosition() const;

    std::string mykey = "A";
    int max = 1;    // candies still wanted, counting those on their way
    int order = 1;  // 1 to 5: launchers of one colour are served in this order
    int mydir = 1;
    int x = 0, y = 0;  // the anchor's row and column
    int landed = 0;    // STAND-IN: candies that have landed
};

} // namespace game
