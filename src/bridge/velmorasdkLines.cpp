// The bridge's analytics lines: each a kind prefix, its "name:value|" fields and the base block that
// names the install, the run and the moment, handed to the phone side one line at a time.
#include <cmath>
#include <cstdint>
#include <string>

#include "bridge/velmorasdk.h"
#include "data/PropsSkillType.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/core/Random.h"
#include "platform/io/Prefs.h"

namespace game {

namespace {
std::string Field(const std::string& name, const std::string& value) { return name + ":" + value + "|"; }
std::string Field(const std::string& name, int value) { return Field(name, std::to_string(value)); }

// The run tag: four draws of 0..10, 0..21, 0..32 and 0..43, their digits joined (4 to 8 of them).
// They come from a generator of their own, seeded by the UTC millisecond of the run's first line, so
// that a line never moves the board's draws: one seed still deals the same game everywhere.
std::string DrawRunTag() {
    engine::SystemRandom draws(int32_t(int64_t(Ulti::gethaomiao()) & 0x7FFFFFFF));
    std::string tag;
    for (int top : {10, 21, 32, 43}) tag += std::to_string(draws.Next(0, top + 1));
    return tag;
}

std::string LevelLine(const char* state, int level) {
    return std::string("Type1:LevelData|") + Field("State", state) + Field("level", level) + velmorasdk::BaseData();
}
} // namespace

std::string velmorasdk::BaseData() {
    const int progress = UserData::DB_PassLevel();
    const int now = Ulti::GetNowTime();
    if (bgetwyid) {
        wyid = engine::Prefs::GetInt("Velmorawyid", 0);
        bgetwyid = false;
    }
    ++wyid;
    if (bgetwyid2) {
        ra1 = DrawRunTag();
        bgetwyid2 = false;
    }
    if (ritime == 0) {
        ritime = engine::Prefs::GetInt("Velmorainitime", 0);
        if (ritime == 0) {
            ritime = int(std::floor(Ulti::gethaomiao() / 1000.0));
            if (SendsLines()) engine::Prefs::SetInt("Velmorainitime", ritime);
        }
    }
    if (stimetemp.empty()) stimetemp = Ulti::GetNowTime_Day();
    if (nrtime.empty()) {
        nrtime = engine::Prefs::GetString("Velmorartime", "");
        if (nrtime.empty()) {
            nrtime = Ulti::GetNowTime_Day();
            if (SendsLines()) engine::Prefs::SetString("Velmorartime", nrtime);
        }
    }
    const int offset = UserData::PassLevelOld1();
    return Field("ifid", std::to_string(wyid) + "_" + ra1 + "_" + std::to_string(now)) +
           Field("braskMaxLevel", progress) + Field("braskregtime", ritime) + Field("thisdtime", stimetemp) +
           Field("braskregday", nrtime) + Field("passLevelold1", offset) + Field("brasktime2", now);
}

void velmorasdk::GAengterlevel(int level) { UpdataALY(LevelLine("进", level)); }
void velmorasdk::GACompletelevel(int level) { UpdataALY(LevelLine("过", level)); }
void velmorasdk::GAFaillevel(int level) { UpdataALY(LevelLine("失", level)); }

void velmorasdk::ExitAndLose(const std::string& type) {
    std::string line = "Type1:ExitAndLose|" + Field("State", type) + Field("yue_gold", UserData::DB_Coin());
    const PropsSkillType stocks[] = {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                                     PropsSkillType::PropsSkill_2, PropsSkillType::PropsSkill_3};
    for (int i = 0; i < 4; ++i)
        line += Field("yue_skill" + std::to_string(i + 1), UserData::DB_PropsSkill(stocks[i], false, 0));
    UpdataALY(line + BaseData());
}

void velmorasdk::clog(const std::string& name, const std::string& value) {
    UpdataALY("Type1:Customize|" + Field("names", name) + BaseData() + Field("values", value));
}

void velmorasdk::candylogs(const std::string& count, const std::string& over, const std::string& usetime) {
    UpdataALY("Type1:ExitCustomize|" + Field("level", usetime) + Field("names", count) + BaseData() +
              Field("values", over));
}

} // namespace game
