#include "flow/FlyGenervelmoraation.h"

#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "data/Ulti.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("FlyGenervelmoraation", [] { FlyGenervelmoraation::instance.Reset(); });
}

void FlyGenervelmoraation::NewFlyObj(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite,
                                     const std::string& key, TargetItem* target, Obj* piece, int crushindex) {
    requests.push_back({int(levelsType), key, target ? target->key : "", crushindex});
    GameUI* ui = GameUI::instance.TryGet();
    if (!ui) return;
    // The end-of-level bonus: every call is a coin for the bonus counter, whatever it carries.
    if (ui->bwinsendskill && !ui->isSkip) {
        ui->NewTargetWinNumber += 1;
        if (ui->NewTargetWinText) ui->NewTargetWinText->SetText(std::to_string(ui->NewTargetWinNumber));
        return;
    }
    if (levelsType != levelmanagersCandy::levelsType) return;
    if (Ulti::isNotFly(key)) {
        ui->RefreshTargetNumber_FlyEnd(key);
        return;
    }
    // The single target counts the piece as flying there; the token lands at once.
    if (!levelmanagersCandy::checkNew() && ui->targetItemTemplate) ui->GetTargetPos();
    ui->RefreshTargetNumber_FlyEnd(key);
}

engine::Routine FlyGenervelmoraation::Wait(LevelsType levelsType, engine::Vec2 startPos, engine::SpriteRef sprite) {
    co_await engine::WaitSeconds(0.5f);
    if (FlyGenervelmoraation* fly = instance.TryGet()) fly->NewFlyObj(levelsType, startPos, nullptr, "", nullptr, nullptr, 0);
}

} // namespace game
