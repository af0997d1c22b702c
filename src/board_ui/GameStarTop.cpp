/*
 * Turns the score into a bar fill and up to three stars. Setup stores each threshold as a fraction
 * of the full score and moves the markers to match; each refresh compares the score's fraction
 * with these, announces newly reached stars and animates the fill. The last star reached is kept,
 * so a star isn't counted twice.
 */
#include "board_ui/GameStarTop.h"

#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

int GameStarTop::FullScore() {
    const levelmanagersCandy* level = levelmanagersCandy::instance.TryGet();
    const int third = level ? level->levelMasteryScore3 : 1;
    // The result is at least 1 because Init and RefreshFill divide by it.
    return third > 0 ? third : 1;
}

int GameStarTop::GetNextScore(int i) const {
    // Before the first star index is itself -1, so the lookup falls to the default and gives 0.
    if (i == -1) i = index;
    const levelmanagersCandy* level = levelmanagersCandy::instance.TryGet();
    switch (i) {
        case 0: return 1;
        case 1: return level ? level->levelMasteryScore2 : 0;
        case 2: return FullScore();
        default: return 0;
    }
}

void GameStarTop::Init() {
    targetF.assign(starObj_hui.size(), 0.0f);
    const float full = float(FullScore());
    for (size_t i = 0; i < starObj_hui.size(); ++i) {
        // With thresholds 1, 2000 and 4000 the fractions are 0.00025, 0.5 and 1, which puts the
        // second marker at x = 0 and the third at x = 250. Only x changes; y stays as built.
        const float t = float(GetNextScore(int(i))) / full;
        if (engine::RectTransform* marker = starObj_hui[i].TryGet()) {
            const engine::Vec2 at = marker->anchoredPosition();
            marker->SetAnchoredPosition({t * kBarWidth - kBarWidth / 2, at.y});
        }
        targetF[i] = t;
    }
}

void GameStarTop::RefreshFill() {
    if (index > 2) return;
    const float v = float(DatavelmoraManager::score) / float(FullScore());
    for (size_t i = 0; i < targetF.size(); ++i) {
        // One refresh can pass several stars: a first score of 2500 out of 4000 with the second
        // threshold at 2000 reaches stars 1 and 2, each with its sound.
        if (int(i) <= index || v < targetF[i]) continue;
        index = int(i);
        StarsAnim(index);
        DatavelmoraManager::star = index + 1;
    }
    if (fill) engine::Tweens::Fill(fill.Get(), v, 0.3f);
}

void GameStarTop::StarsAnim(int i) { AudioManage::Play3DME("quoltui_star_" + std::to_string(i + 1)); }

GameStarTop* GameStarTop::Build(engine::GameObject* parent, engine::Vec2 position) {
    engine::GameObject* root = ui::MakeRect(parent, "gameStarTop", {kBarWidth + 40, 56}, position);
    auto* bar = root->AddComponent<GameStarTop>();
    engine::Image* back = ui::MakeImage(root, "back", "", {kBarWidth, 22}, {}, engine::Color(0.12f, 0.05f, 0.2f, 0.9f));
    back->SetRaycastTarget(false);
    engine::Image* fill = ui::MakeImage(root, "fill", "", {kBarWidth, 22}, {}, engine::Color(1.0f, 0.8f, 0.2f, 1));
    fill->SetRaycastTarget(false);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    bar->fill = fill;
    for (int i = 0; i < 3; ++i) {
        engine::Image* star = ui::MakeImage(root, "star" + std::to_string(i + 1), "hud_star", {48, 48});
        star->SetRaycastTarget(false);
        // The order matters: a marker's place in this list is the star number GetNextScore looks
        // up.
        bar->starObj_hui.push_back(&engine::RectTransform::Ensure(star->gameObject()));
    }
    return bar;
}

} // namespace game
