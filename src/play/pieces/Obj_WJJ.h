#pragma once
// The colour launcher (keys "NWJJ" + colour letter + direction digit), a two-cell obstacle whose
// component sits on its anchor cell (the top cell of an upright one, the left of a lying one). Removed
// candies of its colour fly to it (ObjGevelmoraneration::WJJfly) and count it down; a candy that lands
// on a counter of 0 fires it: a line of launcher hits from it to the board's edge, and 1.5 s later its
// two cells are cleared. The line and the clearing run on the board's owner, so that they outlive the
// launcher's own piece.
#include <cstdint>
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class Obj;

class Obj_WJJ : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_WJJ";
    static constexpr const char* kHitPath = "board/obj_WJJ_hit";
    static constexpr int kEmptyCounter = 10;  // a counter of 0 in the layout
    static constexpr int kMostCounter = 999;  // three digit places
    static constexpr int kBodyOrder = -8;     // over the cells it covers, under the falling pieces' tokens
    static void BuildTemplate(engine::GameObject& g);
    static void BuildHitTemplate(engine::GameObject& g);

    // Set-up on the anchor: colour and direction from the key, the counter (0 means 10) and the order
    // ("@" means 1) from fields 2 and 3 of the cell; it joins the level's launchers.
    void SetUp(Obj& anchor, const std::string& key);
    void initKey(const std::string& key);
    // The colour letter: the first of "A" to "E" in the key; its body is shown.
    void SetKey(const std::string& key);
    // The direction: the key's sixth character; the body and the counter are placed for it.
    void SetLocation(const std::string& key);
    void initnumber(int n);
    // The counter drawn with one, two or three digits.
    void setNumber(int n);
    void hideallnumber();
    // One incoming candy reserved: max goes down by 1 while above 0.
    void ReadRemove();
    // A reserved candy has landed: the hit effect, then the new count, or the firing at 0.
    void Remove();
    void hit();
    void removeani();
    // Where the candies land (world): the launcher's counter.
    engine::Vec3 NumberPosition() const;
    // The second cell: one row below for directions 1 and 2, one column right otherwise.
    engine::Vec2 SecondCell() const;

    // A line or a clearing of any launcher still runs (the board is not still).
    static bool RoutinesRunning();
    // The firing's two routines, on the board's owner: the line of hits, and the clearing of the two
    // cells 1.5 s later, which takes only the launcher's own two pieces.
    static engine::Routine RemoveObj(int x, int y, int dir);
    static engine::Routine removeme(engine::Ref<Obj> anchor, int64_t anchorSerial, engine::Ref<Obj> second,
                                    int64_t secondSerial);

    std::vector<engine::Ref<engine::SpriteRenderer>> sp;  // the bodies A to E
    int x = 0, y = 0;  // the anchor's row and column
    std::string mykey = "A";
    engine::Ref<engine::GameObject> TSp;      // the body shown
    engine::Ref<engine::GameObject> TNumber;  // the counter: candies land here
    engine::Ref<engine::SpriteRenderer> a1, b1, b2, c1, c2, c3;
    int max = 1;  // candies still wanted, counting those on their way
    const engine::Template* wjjhit = nullptr;
    engine::Ref<engine::Animator> wjjani;  // the firing, by its "dir"
    int order = 1;  // 1 to 5: launchers of one colour are served in this order
    int mydir = 1;
    int fired = 0;  // lines fired

private:
    engine::Ref<Obj> anchor_;
    int64_t anchorSerial_ = 0;
};

} // namespace game
