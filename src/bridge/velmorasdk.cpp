#include "bridge/velmorasdk.h"

#include "bridge/velmorapaymanagers.h"
#include "platform/core/Statics.h"
#include "platform/host/Application.h"
#include "platform/host/PhoneHost.h"
#include "platform/io/Prefs.h"

namespace game {

namespace {
engine::StaticReset reset_("velmorasdk", [] {
    velmorasdk::debug = 0;
    velmorasdk::lastid = "a";
    velmorasdk::isvideo = false;
});

void Record(const std::string& line) { velmorapaymanagers::Ensure().analytics.push_back(line); }

bool Android() { return engine::Application::IsPlatform(engine::Application::kAndroid); }
} // namespace

int velmorasdk::getDebug() { return debug != 0 || engine::Prefs::GetString(kDebugKey, "0") == "1" ? 1 : 0; }

void velmorasdk::googleeventone(const std::string& name) { Record("googleeventone " + name); }

void velmorasdk::clog(const std::string& name, const std::string& value) { Record("clog " + name + " " + value); }

void velmorasdk::candylogs(const std::string& used, const std::string& left, const std::string& time) {
    Record("candylogs " + used + " " + left + " " + time);
}

void velmorasdk::ExitAndLose(const std::string& reason) { Record("ExitAndLose " + reason); }

// ---- rewarded videos

bool velmorasdk::checkad() {
    if (engine::Application::IsPlatform(engine::Application::kEditor)) return true;
    if (!Android()) return false;
    if (isvideo) return true;
    engine::PhoneHost& host = engine::PhoneHost::Current();
    if (!host.HasActivity()) return false;
    isvideo = host.CallBool("velmorackv");
    return isvideo;
}

bool velmorasdk::ShowVideoAd(const std::string& zoneId) {
    lastid = zoneId;
    if (!Android()) return false;
    if (!checkad()) {
        if (ShowWarn) ShowWarn(kAdsLoading);
        return false;
    }
    isvideo = false;
    engine::PhoneHost& host = engine::PhoneHost::Current();
    if (!host.HasActivity()) return false;
    host.CallVoid("ShowAdVideo");
    return true;
}

void velmorasdk::candyvideoreward() {
    const int c = engine::Prefs::GetInt("vcount", 0);
    engine::Prefs::SetInt("vcount", c + 1);
    if (c == 4 || c == 9 || c == 19 || c == 49) googleeventone("shipprynd" + std::to_string(c + 1));
    Record("VideoAdCallBack " + lastid);
    velmorapaymanagers::VideoCallBack(lastid);
}

} // namespace game
