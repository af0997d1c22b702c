#pragma once
// The piece pool: hands out the scene objects that carry pieces and takes them back when pieces leave
// the board. Returned objects wait inactive in a stack and are handed out again only while more than
// 20 wait there; below that, new objects are made.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Template;
}

namespace game {

// The pool of piece objects of the board scene.
class PoolManager : public engine::Component {
public:
    static inline engine::Ref<PoolManager> instance;
    static constexpr int kKeepAtLeast = 20;  // stacked objects below which new ones are made

    // An object handed out, with a queued key (reused objects only; "" otherwise).
    struct ObjOutData {
        engine::Ref<engine::GameObject> game;
        std::string key = "";
    };

    // An active piece object at scale 1.
    ObjOutData OutObjStack();
    // Takes an object back, inactive; one already in the stack is not pushed twice.
    void AddObjStack(engine::GameObject* game);
    void AddObjKey(std::string key);
    // Some queued key contains the text.
    bool PDCon(const std::string& text) const;
    // Destroys the active piece objects left on a cell that another piece now holds, and objects
    // without a piece.
    void EndClear();

    // Set in the scene.
    engine::Ref<engine::GameObject> objParent;
    const engine::Template* objTemplate = nullptr;

    std::vector<engine::Ref<engine::GameObject>> objPool;  // the stack, top last
    std::deque<std::string> objPoolKeyStr;
    std::vector<engine::Ref<engine::GameObject>> objs;     // every object made and still tracked

protected:
    void Awake() override { instance = this; }

private:
    bool Stacked(const engine::GameObject* game) const;
};

} // namespace game
