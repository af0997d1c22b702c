#pragma once
// The pet's daily tasks as the board counts them: pieces of the four first colours removed, specials
// fired, boosters used, levels won and their stars. It lives in the board scene only; on its first
// frame it files today's task ids under their kinds, and each event adds to every id of its kind.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// The pet-task tracker of the board scene.
class DogrenwuManager : public engine::Component {
public:
    static inline engine::Ref<DogrenwuManager> instance;

    // Today's task ids by their kind ("1" to "9"), in the order of today's list, each id once a kind.
    static std::map<std::string, std::vector<std::string>> TodayByKind();

    // A piece of that key left the board: "A" to "D" count for kinds "1" to "4".
    void RemoveObj(const std::string& objKey);
    // A special fired (kind "5").
    void TriggerSkill();
    // A level was won with these stars: one for kind "9", the stars for kind "6".
    void GetStar(int count);
    void WinLevel();
    // An in-level booster was applied, or the board shuffle confirmed (kind "7").
    void UseProp();
    // The player played with the pet (kind "8").
    void PlayCat();
    void GameEnd() {}

    std::map<std::string, std::vector<std::string>> type_key_Dic;
    // What it was told, for the board's tests: the removed keys in order, the specials, the boosters.
    std::vector<std::string> removed;
    int skills = 0;
    int props = 0;

protected:
    void Awake() override { instance = this; }
    void Start() override { type_key_Dic = TodayByKind(); }

private:
    void Add(const std::string& kind, int amount);
};

} // namespace game
