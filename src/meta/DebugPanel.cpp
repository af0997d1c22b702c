/*
 * Runs developer tools from a grid of buttons, with small handlers that change stored values, open
 * offers or call the platform bridge. BuildTemplate creates the number field and makes the buttons
 * from one table, whose entries reach the handlers through a checked panel handle. Only
 * ClickOpenLevel and ClickAddGB read the field, by way of InputNumber and Number, and they close
 * the panel once the number is accepted. clickhaop1 is the one delayed tool, and its routine
 * handle lets Close cancel it.
 */
#include "meta/DebugPanel.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "bridge/velmorasdk.h"
#include "data/UserData.h"
#include "meta/HotGift1Pane.h"
#include "meta/HotGift2Pane.h"
#include "meta/KeyBox.h"
#include "meta/LevelSceneUI.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Text.h"
#include "shell/MyUiManager.h"
#include "shell/SceneType.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
constexpr const char* kShowKey = "Velmoragmdbg";
} // namespace

// ---- showing

void DebugPanel::Show(const UIArgs& objs) { MyUIBase::Show(objs); }

void DebugPanel::Close() {
    // Stopped before the base closes the panel, so a request still in its wait is not sent
    // afterwards.
    StopRoutine(haop1Routine);
    MyUIBase::Close();
}

// ---- the field

std::optional<int> DebugPanel::Number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and is refused
    // only because ptr is not at the end. It accepts no leading space or plus sign, and a number
    // too large for int sets the error.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> DebugPanel::InputNumber() const {
    return inputField ? Number(inputField->text()) : std::nullopt;
}

// ---- the buttons

void DebugPanel::clickdebugshow1() {
    engine::Prefs::SetString(kShowKey, "1");
    engine::Log::Info("debug bar on");
}

void DebugPanel::clikdebugide1() { engine::Prefs::SetString(kShowKey, "1"); }
void DebugPanel::Setbr() { engine::Prefs::SetInt("VelmoraBR", 1); }
void DebugPanel::setNoBr() { engine::Prefs::SetInt("VelmoraBR", 0); }
// Reads the stored stars and writes them back 50 higher, so repeated clicks add up.
void DebugPanel::clickaddnewstart() { UserData::DB_NewStar(UserData::DB_NewStar() + 50); }

void DebugPanel::ClickOpenLevel() {
    // There is no level below 1: such a number changes nothing.
    const std::optional<int> level = InputNumber();
    // An unreadable number or one below 1 leaves the panel open, so the field can be corrected.
    if (!level || *level < 1) return;
    // The level is stored before the load starts, so the scene being opened can already read it.
    UserData::DB_PassLevel(*level);
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
    Close();
}

void DebugPanel::ClickAddGB() {
    const std::optional<int> coins = InputNumber();
    if (!coins) return;
    // The sum is taken in 64 bits, as an int could overflow: 2147483600 + 100 is 2147483700, above
    // the limit of 2147483647, and changes nothing. A negative entry such as -5 takes coins away.
    const int64_t total = int64_t(UserData::DB_Coin()) + *coins;
    if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) return;
    UserData::DB_Coin(int(total));
    Close();
}

void DebugPanel::Clear() {
    // Takes every preference with it, including the debug bar's switch and the VelmoraBR value set
    // by the buttons here.
    engine::Prefs::DeleteAll();
    // The top bar may still display values from before the erase, so it is refreshed if it exists.
    if (TopUIPanel* bar = TopUIPanel::instance.TryGet()) bar->RefreshAnim(1);
}

void DebugPanel::AddKeyCount() {
    UserData::DB_BraskKeyBoxCount(20);
    // A key box that is on screen has to be told to redraw; without one, changing the stored count
    // is enough.
    if (KeyBox* box = KeyBox::instance.TryGet()) box->Refresh();
}

void DebugPanel::OpenKey() {
    UserData::DB_BraskKeyWinCount(20);
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->RefreshBox();
}

void DebugPanel::AddStarCount() { UserData::DB_BraskStarBoxCount(20); }
void DebugPanel::clickvideo() { velmorasdk::debugv(); }
void DebugPanel::clickIns() { velmorasdk::debugi(); }
void DebugPanel::clickadmob() { velmorasdk::debugadmobtest(); }
// The handle is kept in haop1Routine because Close needs it to stop the wait.
void DebugPanel::clickhaop1() { StartRoutine(haop1(), haop1Routine); }

engine::Routine DebugPanel::haop1() {
    co_await engine::WaitSeconds(kRatingDelay);
    velmorasdk::haoping1();
}

void DebugPanel::clickhaop2() { velmorasdk::haoping2(); }
void DebugPanel::clickLover1() { UserData::DelLoveCount(1); }
void DebugPanel::ClickHot1() { MyUiManager::OpenUI<HotGift1Pane>(); }
void DebugPanel::ClickHot2() { MyUiManager::OpenUI<HotGift2Pane>(); }
void DebugPanel::ClickJingZhu() { UserData::DB_JingZhuCoinCount(5800); }
void DebugPanel::ClickCatFood() { UserData::DB_CatFoodCount(UserData::DB_CatFoodCount() + 10); }

// ---- the template

namespace {
constexpr engine::Vec2 kSize{660, 920};
constexpr engine::Vec2 kButton{196, 74};
constexpr int kColumns = 3;
} // namespace

void DebugPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<DebugPanel>(root, kSize);
    ui::MakeText(content, "Title", "Developer", {400, 70}, {0, kSize.y / 2 - 60}, 44, ui::kPanelInk)->SetBestFit(true);

    // The number field of the level and coin buttons.
    engine::Image* box = ui::MakeImage(content, "InputField", "debug_field", {560, 84}, {0, kSize.y / 2 - 150});
    auto* field = box->gameObject().AddComponent<engine::InputField>();
    engine::Text* typed = ui::MakeText(&box->gameObject(), "Text", "", {520, 70}, {}, 38, ui::kPanelInk);
    // The typed text and the hint lie over the box, so they let touches through to the input field
    // beneath them.
    typed->SetRaycastTarget(false);
    field->SetTextComponent(typed);
    engine::Text* hint = ui::MakeText(&box->gameObject(), "Placeholder", "a number", {520, 70}, {}, 34,
                                      engine::Color(0.45f, 0.15f, 0.4f, 0.45f));
    hint->SetRaycastTarget(false);
    field->SetPlaceholder(hint);
    // Room for the longest int, "-2147483648" with its 11 characters; Number still checks the
    // range.
    field->SetCharacterLimit(12);
    panel->inputField = field;

    const engine::Ref<DebugPanel> ref = panel;
    // One entry per button, in grid order from left to right and top to bottom. The handler name
    // becomes the name of the button's object, and act is a lambda without captures, so it fits a
    // plain function pointer.
    const struct {
        const char* handler;
        const char* label;
        void (*act)(DebugPanel&);
    } buttons[] = {
        {"ClickOpenLevel", "Pass level", [](DebugPanel& p) { p.ClickOpenLevel(); }},
        {"ClickAddGB", "Add coins", [](DebugPanel& p) { p.ClickAddGB(); }},
        {"clickaddnewstart", "Stars +50", [](DebugPanel& p) { p.clickaddnewstart(); }},
        {"clickdebugshow1", "Bar on", [](DebugPanel& p) { p.clickdebugshow1(); }},
        {"clikdebugide1", "Bar on 2", [](DebugPanel& p) { p.clikdebugide1(); }},
        {"Clear", "Erase all", [](DebugPanel& p) { p.Clear(); }},
        {"Setbr", "BR 1", [](DebugPanel& p) { p.Setbr(); }},
        {"setNoBr", "BR 0", [](DebugPanel& p) { p.setNoBr(); }},
        {"AddStarCount", "Star box 20", [](DebugPanel& p) { p.AddStarCount(); }},
        {"AddKeyCount", "Key box 20", [](DebugPanel& p) { p.AddKeyCount(); }},
        {"OpenKey", "Key wins 20", [](DebugPanel& p) { p.OpenKey(); }},
        {"clickLover1", "Life -1", [](DebugPanel& p) { p.clickLover1(); }},
        {"ClickJingZhu", "Piggy 5800", [](DebugPanel& p) { p.ClickJingZhu(); }},
        {"ClickCatFood", "Food +10", [](DebugPanel& p) { p.ClickCatFood(); }},
        {"ClickHot1", "Gift 1", [](DebugPanel& p) { p.ClickHot1(); }},
        {"ClickHot2", "Gift 2", [](DebugPanel& p) { p.ClickHot2(); }},
        {"clickvideo", "Video", [](DebugPanel& p) { p.clickvideo(); }},
        {"clickIns", "Interstitial", [](DebugPanel& p) { p.clickIns(); }},
        {"clickadmob", "Ad test", [](DebugPanel& p) { p.clickadmob(); }},
        {"clickhaop1", "Rate 1", [](DebugPanel& p) { p.clickhaop1(); }},
        {"clickhaop2", "Rate 2", [](DebugPanel& p) { p.clickhaop2(); }},
    };
    const float top = kSize.y / 2 - 250;
    int i = 0;
    for (const auto& b : buttons) {
        const int row = i / kColumns, col = i % kColumns;
        // Column 1 is centred and the others sit 208 to either side. Entry 7 is row 2, column 1,
        // at x 0 and y 210 - 2 * 88 = 34. The 21 entries fill seven rows, the last at y -318,
        // inside the panel's lower edge at -460; another row or two would still fit.
        const engine::Vec2 at{(float(col) - 1) * (kButton.x + 12), top - float(row) * (kButton.y + 14)};
        // Compared as a std::string because == on two const char pointers would compare addresses,
        // not letters.
        const char* sprite = std::string(b.handler) == "Clear" ? "button_red" : "button";
        engine::Button* button = ui::MakeButton(content, b.handler, b.label, kButton, at, sprite);
        // act is copied into the handler, since b refers to the local table, which is gone when a
        // click arrives.
        button->AddListener([ref, act = b.act] {
            if (ref) act(*ref.Get());
        });
        ++i;
    }
    ui::MakeCloseButton(content, kSize, [ref] {
        if (ref) ref->Close();
    });
}

} // namespace game
