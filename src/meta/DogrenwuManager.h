#pragma once
// The pet's daily tasks as the board counts them: removed pieces and fired specials.
// STAND-IN until the pet lands: it keeps what it was told, in order, and counts nothing for a task.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// The pet-task tracker of the board scene (stand-in).
class DogrenwuManager : public engine::Component {
public:
    static engine::Ref<DogrenwuManager> instance;  // defined beside its reset

    // A piece of that key left the board.
    void RemoveObj(const std::string& key) { removed.push_back(key); }
    // A special fired.
    void TriggerSkill() { skills++; }
    // An in-level booster was used; a level was won with these stars. Nothing counts them for a task yet.
    void UseProp() { props++; }
    void GetStar(int star) {}

    std::vector<std::string> removed;  // STAND-IN record
    int skills = 0;
    int props = 0;

protected:
    void Awake() override { instance = this; }
};

} // namespace game
