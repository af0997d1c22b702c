/*
 * Lends out the game objects that carry the board's pieces and takes them back for reuse.
 * AddObjStack stills and hides an object and stacks it; OutObjStack reuses the one stacked last or
 * makes a new one. Keys wait in a queue of their own, oldest first, and leave it only together
 * with a reused object. Objects made here are also listed in objs, which EndClear goes through to
 * destroy strays.
 */
#include "play/board/PoolManager.h"

#include <algorithm>

#include "play/board/ObjGevelmoraneration.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
engine::StaticReset reset_("PoolManager", [] { PoolManager::instance.Reset(); });

// A returned object stops moving: a motion that ended later would call back into the next piece
// set up on it.
void StopMotions(GameObject* g) {
    engine::Tweens::Kill(g);
    for (GameObject* child : g->children()) StopMotions(child);
}
} // namespace

PoolManager::ObjOutData PoolManager::OutObjStack() {
    // At or below kKeepAtLeast the stack is left alone and a new object is made, with an empty key
    // even if keys are waiting.
    if (int(objPool.size()) > kKeepAtLeast) {
        // Destroyed objects are dropped, but at most as many pops as objects are left in the stack.
        for (int pops = 0; !objPool.empty();) {
            Ref<GameObject> game = objPool.back();
            objPool.pop_back();
            ++pops;
            if (GameObject* g = game.TryGet(); g && !g->IsDestroyPending()) {
                g->SetActive(true);
                g->transform().SetLocalScale(engine::Vec3::One());
                std::string key = "";
                if (!objPoolKeyStr.empty()) {
                    key = std::move(objPoolKeyStr.front());
                    objPoolKeyStr.pop_front();
                }
                return {game, std::move(key)};
            }
            // With 10 destroyed entries the loop stops after 5 pops, when 5 are left, and a new
            // object is made.
            if (pops >= int(objPool.size())) break;
        }
    }
    GameObject* made = objTemplate ? objTemplate->Instantiate(objParent.TryGet()) : GameObject::Create("Obj", objParent.TryGet());
    objs.push_back(made);
    return {made, ""};
}

bool PoolManager::Stacked(const GameObject* game) const {
    return std::any_of(objPool.begin(), objPool.end(), [game](const Ref<GameObject>& g) { return g.TryGet() == game; });
}

void PoolManager::AddObjStack(GameObject* game) {
    if (!game) return;
    game->SetName("pool");
    StopMotions(game);
    game->SetActive(false);
    // An object stacked twice would be handed out for two cells.
    if (!Stacked(game)) objPool.push_back(game);
}

void PoolManager::AddObjKey(std::string key) { objPoolKeyStr.push_back(std::move(key)); }

bool PoolManager::PDCon(const std::string& text) const {
    return std::any_of(objPoolKeyStr.begin(), objPoolKeyStr.end(),
                       [&text](const std::string& key) { return key.find(text) != std::string::npos; });
}

void PoolManager::EndClear() {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    for (auto it = objs.begin(); it != objs.end();) {
        GameObject* g = it->TryGet();
        if (!g || g->IsDestroyPending()) {
            it = objs.erase(it);
            continue;
        }
        const Obj* piece = g->GetComponent<Obj>();
        bool stray = !piece;
        if (piece && g->activeSelf() && grid) {
            const Obj* holder = grid->PieceAt(int(piece->data.pos.x), int(piece->data.pos.y));
            // An active piece is stray when another piece holds its cell; an empty cell doesn't
            // count against it.
            stray = holder && holder != piece;
        }
        if (stray) {
            GameObject::Destroy(g);
            it = objs.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace game
