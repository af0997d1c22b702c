/*
 * Lays out a strip of developer buttons and passes their clicks on to the level code. The template
 * builds the strip with its listeners; at the first frame the bar either fills in its level number
 * or destroys its whole object. The handlers keep no state of their own: they act through
 * LevelControl, GameUI and MyUiManager.
 */
#include "board_ui/GameDebug.h"

#include <string>

#include "board_ui/GameUI.h"
#include "bridge/velmorasdk.h"
#include "play/LevelControl.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/io/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

// ---- the first frame

void GameDebug::Start() {
    // Instance is tested before getDebug is called. Both this switch and the stored key must allow
    // the bar; if either fails, control falls through to Destroy.
    if (velmorasdk::Instance && velmorasdk::getDebug() != 0) {
        if (levelText) levelText->SetText(std::to_string(levelmanagersCandy::level()));
        if (engine::Prefs::GetString(kShowKey, "") == "1") return;
    }
    // Destroys the game object, not just this component, so the strip, buttons and label under it
    // go too.
    engine::GameObject::Destroy(&gameObject());
}

// ---- the buttons

void GameDebug::clickDebugXipai() { LevelControl::xipai(); }

void GameDebug::Convert(SkilltarvinType kind) {
    // The meter drops by 2.5 only when RangeChangeSkill reports success, so a click that converts
    // nothing leaves it alone.
    if (LevelControl::RangeChangeSkill(kind)) qz_1();
}

void GameDebug::C() { Convert(SkilltarvinType::C_SKILL); }
void GameDebug::H() { Convert(SkilltarvinType::H_SKILL); }
void GameDebug::V() { Convert(SkilltarvinType::V_SKILL); }
void GameDebug::L() { Convert(SkilltarvinType::L_SKILL); }
void GameDebug::X() { Convert(SkilltarvinType::X_SKILL); }

void GameDebug::qz_1() { LevelControl::LowerAssistMeter(kMeterDrop); }

void GameDebug::Win() {
    LevelControl::winclearLose();
    // The losses are cleared even without a GameUI. With one, winstates is set first so that the
    // refresh already runs with it on.
    if (GameUI* ui = GameUI::instance.TryGet()) {
        ui->winstates = true;
        ui->RefreshTargetNumber_FlyEnd("");
    }
}

void GameDebug::M(bool o) { LevelControl::DebugMove(o); }
void GameDebug::StepSub() { LevelControl::DebugOneMoveLeft(); }
void GameDebug::LeftLevel() { LevelControl::DebugJumpLevel(-1); }
void GameDebug::RightLevel() { LevelControl::DebugJumpLevel(1); }
void GameDebug::LeftLevel10() { LevelControl::DebugJumpLevel(-10); }
void GameDebug::RightLevel10() { LevelControl::DebugJumpLevel(10); }
void GameDebug::LeftLevel100() { LevelControl::DebugJumpLevel(-100); }
void GameDebug::RightLevel100() { LevelControl::DebugJumpLevel(100); }
void GameDebug::Click() { MyUiManager::OpenUI("DebugPanel"); }
void GameDebug::ClickWin() { LevelControl::DebugWinToMap(); }

// ---- the template

namespace {
constexpr float kButtonW = 66, kButtonH = 44, kGap = 4;
constexpr int kPerRow = 10;
} // namespace

void GameDebug::BuildTemplate(engine::GameObject& root) {
    // Two rows of buttons along the bottom edge, below the board and the booster bar.
    auto& rect = engine::RectTransform::Ensure(root);
    // Anchor and pivot both sit at the bottom centre, so the anchored y of 6 is the gap between
    // the parent's bottom edge and the strip's.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    // Ten columns give 10 * 70 + 4 = 704, and two rows give 2 * 48 + 4 = 100; the extra gap closes
    // the far edge.
    const float width = kPerRow * (kButtonW + kGap) + kGap;
    const float height = 2 * (kButtonH + kGap) + kGap;
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({0, 6});
    auto* bar = root.AddComponent<GameDebug>();
    ui::MakeImage(&root, "strip", "debug_bar", {width, height})->SetRaycastTarget(false);

    const engine::Ref<GameDebug> ref = bar;
    // Each button is named after its handler ("dbg_LeftLevel10").
    const struct {
        const char* handler;
        const char* label;
        // A plain function pointer: the lambdas in the table convert to it only as long as they
        // capture nothing.
        void (*act)(GameDebug&);
    } buttons[] = {
        {"clickDebugXipai", "Shuf", [](GameDebug& d) { d.clickDebugXipai(); }},
        {"C", "C", [](GameDebug& d) { d.C(); }},
        {"H", "H", [](GameDebug& d) { d.H(); }},
        {"V", "V", [](GameDebug& d) { d.V(); }},
        {"L", "L", [](GameDebug& d) { d.L(); }},
        {"X", "X", [](GameDebug& d) { d.X(); }},
        {"Win", "Win", [](GameDebug& d) { d.Win(); }},
        {"M1", "Free", [](GameDebug& d) { d.M(true); }},
        {"M0", "Match", [](GameDebug& d) { d.M(false); }},
        {"StepSub", "1 mv", [](GameDebug& d) { d.StepSub(); }},
        {"LeftLevel", "-1", [](GameDebug& d) { d.LeftLevel(); }},
        {"RightLevel", "+1", [](GameDebug& d) { d.RightLevel(); }},
        {"LeftLevel10", "-10", [](GameDebug& d) { d.LeftLevel10(); }},
        {"RightLevel10", "+10", [](GameDebug& d) { d.RightLevel10(); }},
        {"LeftLevel100", "-100", [](GameDebug& d) { d.LeftLevel100(); }},
        {"RightLevel100", "+100", [](GameDebug& d) { d.RightLevel100(); }},
        {"Click", "Dev", [](GameDebug& d) { d.Click(); }},
        {"ClickWin", "Map", [](GameDebug& d) { d.ClickWin(); }},
    };
    int i = 0;
    for (const auto& b : buttons) {
        const int row = i / kPerRow, col = i % kPerRow;
        // Positions count from the strip's centre. Button 0 lies at (-315, 24); button 12 is row
        // 1, column 2, at (-175, -24).
        const engine::Vec2 at{-width / 2 + kGap + (kButtonW + kGap) * float(col) + kButtonW / 2,
                              height / 2 - kGap - (kButtonH + kGap) * float(row) - kButtonH / 2};
        engine::Button* button =
            ui::MakeButton(&root, std::string("dbg_") + b.handler, b.label, {kButtonW, kButtonH}, at, "debug_button");
        // The function pointer is copied into the listener because the table is local and is gone
        // by the time of a click.
        button->AddListener([ref, act = b.act] {
            if (ref) act(*ref.Get());
        });
        ++i;
    }
    // The level's number fills the second row's end.
    bar->levelText = ui::MakeText(&root, "level", "", {2 * kButtonW, kButtonH},
                                  {width / 2 - kGap - kButtonW, height / 2 - kGap - (kButtonH + kGap) - kButtonH / 2}, 28);
}

} // namespace game
