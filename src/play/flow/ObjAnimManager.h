#pragma once
// The motions of one piece: a plain move, the frog's hop and its partner's step, the bounce of a refused
// swap, a fall along its planned path, a pass through a portal, the slide into a forming special, the
// blast nudges and the shuffle move. Each ends in a callback on the piece. The piece's shake flags live
// in a state machine made on first use.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class Obj;

// The tweens of one piece object (its position) and of its picture holder (nudges, dips, sizes).
class ObjAnimManager : public engine::Component {
public:
    // Binds the piece; a state machine left from the pooled object's last use goes.
    void Init(Obj* piece);

    // Moves to a local position; each ends in the piece's MoveEnd.
    void MoveTo(engine::Vec3 position);
    void MoveToqw2(engine::Vec3 position);  // the partner of a frog's hop, then its match test
    void MoveToQw(engine::Vec3 position);   // the frog's hop
    // A refused swap: out to the other piece's place and back, then a wobble and SwithOutEnd.
    void Exchange(engine::GameObject* own, engine::GameObject* other);
    void Shake(engine::GameObject* t);
    // A fall along cells (row, column per entry), turned into board positions in place.
    void IEDrop_Path(std::vector<engine::Vec3>& cells, bool isNew);
    void DropAnim_Path(std::vector<engine::Vec3> positions, float length, bool isNew);
    // A pass through a portal to the piece's portal position.
    void DropPortal();
    void DropEnd();
    // The slide into a special being formed at (x, y): shrinks away, reporting after 0.05 s.
    void ChangeSkillMove(float x, float y, int index);
    void CloseShuffleAnim(engine::Vec3 position);

    // The picture.
    void ClearSize();
    void PlaySkillC_ShakcAnim();
    void Close_Shake();
    void ObjDeviationAnim(float x, float y);
    void ObjDeviationAnim_hv(float dirX, float dirY, float i);

    // The state machine of the shake flags, made on first use.
    void LoadAnimator();
    void AudioShake();
    void AudioShake_C() {}

    engine::Ref<Obj> obj;
    engine::Ref<engine::Animator> animator;
    float speed = 5;  // units per second of the plain move

protected:
    void Awake() override;

private:
    // The start of every move: the picture at size, running tweens paused, state MoveIng. False when
    // the piece is gone.
    bool StartMove();
    void EndExchange();
    // The end of a fall: a further path queued meanwhile, or the landing.
    void Land();
    // Where a portal pass continues: the exit cell, then a further fall or the match test.
    void PortalJump();
    void PortalArrive();
    // One 0.1 s step of a portal pass to a local position; its end or a pause runs `then` once.
    void PortalStep(engine::Vec3 to, void (ObjAnimManager::*then)());
};

} // namespace game
