#pragma once
// One beam of a colour bomb: it runs from the bomb to its target and, when its head touches the
// target, gives it the kind it carries.
#include <cstdint>

#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Obj;

// A beam from a colour bomb to one target.
class FX_C_Skill_Line : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "fx/FX_C_Skill_Line";
    static constexpr float kContact = 0.2f;  // the head touches its target this close
    // The beam: a line through three points and its head, hidden until contact.
    static void BuildTemplate(engine::GameObject& g);

    // Starts the beam towards the target at the depth; a row or column kind turns the other way one
    // time in two.
    void Init(Obj* target, float depth, SkilltarvinType kind);
    // Contact: the target takes the beam's kind (None only shakes it), and the beam fades.
    void ChangeToSkill(bool cline);

    engine::Ref<engine::GameObject> otherQImg;  // the head
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<Obj> targetGame;
    float thisZ = 0;
    SkilltarvinType skillType = SkilltarvinType::None;
    bool chang = false;      // contact has happened
    bool startMove = false;  // the beam runs

protected:
    void Update() override;

private:
    // The target while it is the piece the beam was sent to and still on the board.
    Obj* Target() const;
    engine::Routine Fade();

    int64_t serial_ = 0;
};

} // namespace game
