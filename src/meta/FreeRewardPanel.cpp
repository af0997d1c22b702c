/*
 * Shows a row of offers, lets one of them be taken at a time and counts down to the next. Show
 * fills in the goods and starts Tick, which reads the stored time, switches the buttons and alone
 * decides through the click flag whether a tap may open an advert. Reward pays out, moves the
 * saved index on, stores a new time and starts Tick again. The index and time live in UserData, so
 * the wait goes on while the panel is closed. The time is kept as local text, which the calendar
 * helpers convert to and from milliseconds.
 */
#include "meta/FreeRewardPanel.h"

#include <cstdio>

#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "meta/RewardItem.h"
#include "platform/core/Clock.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
constexpr engine::Vec2 kSize{640, 900};
constexpr int64_t kDayMs = 86400000;

// Days since 1970-01-01 of a civil date, and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, which puts the leap day at the end
    // of the counted year, where it shifts no other month.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The shift by 399 makes the division round down for
    // negative years, as C++ division rounds toward zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Months run from March as 0, and (153 * month + 2) / 5 gives the days before each: April is
    // 1, so 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, era 4 and year 369 of it, day 306 of that year. That
    // makes 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, while without it 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    // Turns months counted from March back into 1 to 12: 0 is March, 9 is December, 10 is January.
    // The next line gives January and February their own year back.
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(int64_t(yoe) + era * 400 + (m <= 2));
}
} // namespace

std::string FreeRewardPanel::TimeText(int64_t localMs) {
    // Both divisions round down, so times before 1970 stay on the right day: -1 ms becomes second
    // -1, day -1 and 86399 s into it, which is 1969-12-31 23:59:59.
    const int64_t seconds = localMs >= 0 ? localMs / 1000 : (localMs - 999) / 1000;
    const int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int64_t inDay = seconds - days * 86400;
    int y, m, d;
    CivilFromDays(days, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, int(inDay / 3600), int(inDay / 60 % 60),
                  int(inDay % 60));
    return text;
}

// Reads what TimeText writes, and localMs is set only on success. The milliseconds that TimeText
// dropped come back as 0.
bool FreeRewardPanel::ParseTime(const std::string& text, int64_t& localMs) {
    int y, mo, d, h, mi, s;
    char tail;
    // The %c catches anything after the seconds: a clean read fills exactly 6 fields, and a
    // trailing character makes it 7. The length of 19 also rejects fields written with fewer
    // digits.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    // %2d also accepts a sign, hence the tests below zero. Month and day must be checked before
    // the casts to unsigned, where a negative value would become a huge one.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
    localMs = DaysFromCivil(y, unsigned(mo), unsigned(d)) * kDayMs + (int64_t(h) * 3600 + mi * 60 + s) * 1000;
    return true;
}

// Null when the panel is not found, is of another type, is hidden or is already closing, so a
// caller needs just the one test.
FreeRewardPanel* FreeRewardPanel::Showing() {
    auto* panel = dynamic_cast<FreeRewardPanel*>(MyUiManager::GetUI(kUIName));
    return panel && panel->gameObject().activeInHierarchy() && !panel->isClosing() ? panel : nullptr;
}

void FreeRewardPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    ShowOffers();
    StartRoutine(Tick());
}

// What each offer grants: the first reward of its shop row.
void FreeRewardPanel::ShowOffers() {
    const MyResources* res = MyResources::instance.TryGet();
    for (size_t i = 0; i < icons.size() && i < amounts.size(); ++i) {
        const RewardControl bundle = velmorapaymanagers::GetRewardList(kVideoKey + std::to_string(i));
        std::string amount;
        engine::SpriteRef sprite;
        // An offer without rewards gets an empty sprite and an empty amount, which also clears
        // what an earlier Show left there.
        if (!bundle.ltype.empty()) {
            const int kind = bundle.ltype[0], n = bundle.lnum[0];
            // The sprite needs the resources and a kind inside their list. The amount needs
            // neither, so it is written even when the icon stays empty.
            if (res && kind >= 0 && kind < int(res->rewardProps.size())) sprite = res->GetRewardSprite(kind);
            amount = RewardItem::IsTimed(kind) ? RewardItem::TimeText(n) : RewardItem::AmountText(n);
        }
        if (icons[i]) icons[i]->SetSprite(sprite);
        if (amounts[i]) amounts[i]->SetText(amount);
    }
}

// The look of an offer that can be taken: the hint and the "Free" labels show, the count-downs
// hide. Only the button of the saved index is active.
void FreeRewardPanel::ShowAvailable() {
    const int current = UserData::DB_BraskFreeRewardIndex();
    if (timeObj_No) timeObj_No->SetActive(true);
    for (size_t i = 0; i < bts.size(); ++i) {
        if (bts[i]) bts[i]->SetActive(int(i) == current);
        if (i < freeTimeText.size() && freeTimeText[i]) freeTimeText[i]->gameObject().SetActive(false);
        if (i < freeText.size() && freeText[i]) freeText[i]->SetActive(true);
    }
}

// While waiting, the current button stays visible and carries the count-down instead of "Free".
// This changes looks only: it is the click flag that blocks the tap.
void FreeRewardPanel::Refresh(int64_t waitMs) {
    if (Available(waitMs)) {
        ShowAvailable();
        return;
    }
    const int current = UserData::DB_BraskFreeRewardIndex();
    if (timeObj_No) timeObj_No->SetActive(false);
    for (size_t i = 0; i < bts.size(); ++i) {
        if (i < freeTimeText.size() && freeTimeText[i]) freeTimeText[i]->gameObject().SetActive(true);
        if (i < freeText.size() && freeText[i]) freeText[i]->SetActive(false);
        if (bts[i]) bts[i]->SetActive(int(i) == current);
    }
}

// Runs until the offer can be taken, then sets click and ends. The stored time is read once at the
// start, so a newly stored time needs a new Tick, which Reward starts.
engine::Routine FreeRewardPanel::Tick() {
    const std::string t = UserData::DB_BraskFreeRewardTime();
    // No stored time means that there is no wait.
    if (t.empty()) {
        ShowAvailable();
        click = true;
        co_return;
    }
    int64_t at = 0;
    if (!ParseTime(t, at)) {
        click = true;  // a text that does not read makes the offer available at once
        co_return;
    }
    // Switches the labels to the right look before the loop, which afterwards only rewrites the
    // text until the wait is over.
    Refresh(at - engine::Clock::LocalNowMs());
    while (true) {
        const int64_t w = at - engine::Clock::LocalNowMs();
        if (Available(w)) {
            Refresh(w);
            click = true;
            co_return;
        }
        // The added 1 matches the one in Available: 179950 ms left reads "180s", and "0s" shows
        // from -1000 to -1999 ms. At -2000 ms the offer opens, so no negative number appears.
        const std::string left = std::to_string(WaitSeconds(w) + 1) + "s";
        for (auto& text : freeTimeText)
            if (text) text->SetText(left);
        // Set on every pass, so taps stay blocked for the whole wait. Polling ten times a second
        // keeps the label close to the clock.
        click = false;
        co_await engine::WaitSeconds(0.1f);
    }
}

void FreeRewardPanel::Click(int index) {
    AudioManage::Bt();
    // The tap sound has already played, so a tap during the wait is heard but starts no advert.
    if (!click) return;
    AudioManage::PlayME("quoltsweetpopbutton");
    velmorapaymanagers::ShowVideoAd(kVideoKey + std::to_string(index));
}

// The index and the time must be saved before Tick starts, since it reads both to pick the button
// and the wait.
void FreeRewardPanel::Reward(const std::string& key) {
    velmorapaymanagers::SendReward_ShopKey(key, true);
    UserData::DB_BraskFreeRewardIndex(UserData::DB_BraskFreeRewardIndex() + 1);
    // The stored time is 180 s ahead, and Available adds its 2 s on top of that.
    UserData::DB_BraskFreeRewardTime(TimeText(engine::Clock::LocalNowMs() + int64_t(kWaitSeconds) * 1000));
    StartRoutine(Tick());
}

// ---- the template

void FreeRewardPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<FreeRewardPanel>(root, kSize);
    const engine::Color white = engine::Color::White();
    ui::MakeImage(content, "ribbon", "panel_ribbon", {500, 126}, {0, kSize.y / 2 - 6})->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(content, "Title", "Free rewards", {400, 76}, {0, kSize.y / 2 + 4}, 44, white);
    title->SetBestFit(true);
    engine::Text* ready =
        ui::MakeText(content, "timeObj_No", "Watch a video to get it!", {540, 50}, {0, 330}, 32, ui::kPanelInk);
    ready->SetBestFit(true);
    panel->timeObj_No = &ready->gameObject();
    std::vector<engine::Text*> translated{title, ready};

    // The listeners hold this Ref and test it before each use, rather than keeping a bare pointer
    // to the panel.
    const engine::Ref<FreeRewardPanel> ref = panel;
    // Each pass adds one entry to every list, so index i means the same offer in all of them, in
    // the saved index and in the shop key. The rows are 124 high and 136 apart, which leaves gaps
    // of 12.
    for (int i = 0; i < kOffers; ++i) {
        engine::GameObject* row = ui::MakeRect(content, "Offer" + std::to_string(i), {560, 124},
                                               {0, 210.0f - 136.0f * float(i)});
        ui::MakeImage(row, "bg", "row_bg", {560, 124})->SetRaycastTarget(false);
        engine::Image* icon = ui::MakeImage(row, "icon", "", {96, 96}, {-210, 0});
        icon->SetRaycastTarget(false);
        icon->SetPreserveAspect(true);
        panel->icons.emplace_back(icon);
        panel->amounts.emplace_back(ui::MakeText(row, "amount", "", {130, 60}, {-90, 0}, 40, ui::kPanelInk));
        engine::Button* bt = ui::MakeButton(row, "bt" + std::to_string(i), "", {230, 96}, {140, 0}, "button_orange");
        ui::MakeImage(&bt->gameObject(), "video", "icon_video", {56, 56}, {-66, 2})->SetRaycastTarget(false);
        engine::Text* free = ui::MakeText(&bt->gameObject(), "freeText", "Free", {130, 60}, {24, 2}, 38, white);
        free->SetBestFit(true);
        // Only fixed words are translated; the count-down and the amounts are written at run time.
        translated.push_back(free);
        engine::Text* time = ui::MakeText(&bt->gameObject(), "freeTimeText", "", {130, 60}, {24, 2}, 38, white);
        time->gameObject().SetActive(false);
        bt->AddListener([ref, i] {
            if (ref) ref->Click(i);
        });
        // A starting state only, as Tick activates the button of the saved index.
        bt->gameObject().SetActive(i == 0);
        panel->bts.emplace_back(&bt->gameObject());
        panel->freeText.emplace_back(&free->gameObject());
        panel->freeTimeText.emplace_back(time);
    }
    ui::Translate(root, translated);
    ui::MakeCloseButton(content, kSize, [ref] {
        if (!ref) return;
        AudioManage::Bt();
        ref->Close();
    });
}

} // namespace game
