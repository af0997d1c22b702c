/*
 * Counts a gift offer down on the map and hides the icon when it ends. Start checks the saved
 * state of its own type, then a routine compares the clock with one end time that both types
 * share.
 */
#include "meta/HotIcon.h"

#include <cstdio>

#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "shell/UiBuild.h"

namespace game {

// For example, 3725 seconds read "1:02:05".
std::string HotIcon::TimeText(int64_t r) {
    if (r <= 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(r / 3600), int(r % 3600 / 60), int(r % 60));
    return text;
}

int64_t HotIcon::SecondsLeft() { return UserData::DB_HotPackLastTime() - Ulti::GetCurrentSecond(); }

bool HotIcon::Active(int type) {
    if (type == 1) return UserData::DB_Hot1_OpenState();
    if (type == 2) return UserData::DB_Hot2_OpenState();
    return false;
}

void HotIcon::Start() {
    if (!Active(hotType)) {
        gameObject().SetActive(false);
        return;
    }
    // Stops a routine still held from before, so that two never write the same text.
    cor.Stop();
    gameObject().SetActive(true);
    cor = StartRoutine(UpdateTime());
}

engine::Routine HotIcon::UpdateTime() {
    while (true) {
        const int64_t r = SecondsLeft();
        if (r <= 0) {
            if (text) text->SetText("");
            gameObject().SetActive(false);
            // Ends the offers in the saved data too, so Active does not have to rely on the clock.
            UserData::ClearHot();
            co_return;
        }
        if (text) text->SetText(TimeText(r));
        // The saved state is checked again on every pass, so an offer ended elsewhere hides its
        // icon at the next one.
        if (!Active(hotType)) {
            gameObject().SetActive(false);
            co_return;
        }
        co_await engine::WaitSeconds(1);
    }
}

HotIcon* HotIcon::Build(engine::GameObject& place, int type) {
    engine::GameObject* icon = ui::MakeStretched(&place, "HotIcon");
    ui::MakeImage(icon, "Gift", type == 1 ? "hot_gift1" : "hot_gift2", {104, 104}, {0, 10})->SetRaycastTarget(false);
    auto* hot = icon->AddComponent<HotIcon>();
    // Must be set before Start runs, which reads it to choose the offer; the default is 1.
    hot->hotType = type;
    ui::MakeImage(icon, "TimeBack", "hot_time", {118, 36}, {0, -46})->SetRaycastTarget(false);
    hot->text = ui::MakeText(icon, "text", "", {112, 32}, {0, -46}, 24);
    hot->text->SetBestFit(true);
    return hot;
}

} // namespace game
