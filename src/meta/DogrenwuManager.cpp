/*
 * Turns board events into progress on today's tasks. The ids are grouped by kind once, when the
 * component starts, and each event then goes through Add, which looks up its kind and passes the
 * amount to UserData for the ids filed there. Events of a kind without a task today change no
 * task.
 */
#include "meta/DogrenwuManager.h"

#include <algorithm>

#include "data/DataCatTask.h"
#include "data/UserData.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("DogrenwuManager", [] { DogrenwuManager::instance.Reset(); });
}

std::map<std::string, std::vector<std::string>> DogrenwuManager::TodayByKind() {
    std::map<std::string, std::vector<std::string>> byKind;
    const DataCatTask& table = DataCatTask::Instance();
    for (const std::string& id : UserData::DB_ToDayCatTask()) {
        std::vector<std::string>& ids = byKind[table.GetKeyAndType(id, DataCatTaskType::TaskType)];
        // A repeated id is filed once, as Add would otherwise credit it twice for one event.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return byKind;
}

void DogrenwuManager::RemoveObj(const std::string& objKey) {
    removed.push_back(objKey);
    static const std::map<std::string, std::string> kKinds = {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}};
    if (auto it = kKinds.find(objKey); it != kKinds.end()) Add(it->second, 1);
}

void DogrenwuManager::TriggerSkill() {
    skills++;
    Add("5", 1);
}

// This already counts the win, so a WinLevel call for the same level would add a second one to
// kind "9".
void DogrenwuManager::GetStar(int count) {
    WinLevel();
    Add("6", count);
}

void DogrenwuManager::WinLevel() { Add("9", 1); }

void DogrenwuManager::UseProp() {
    props++;
    Add("7", 1);
}

void DogrenwuManager::PlayCat() { Add("8", 1); }

void DogrenwuManager::Add(const std::string& kind, int amount) {
    auto it = type_key_Dic.find(kind);
    if (it == type_key_Dic.end()) return;
    for (const std::string& id : it->second) UserData::DB_CatTaskValue(id, amount, true, true);
}

} // namespace game
