#include "meta/LevelSceneUI.h"

#include "board_ui/PlayPanel.h"
#include "meta/TopUIPanel.h"
#include "data/DataMathLangauge.h"
#include "data/LevelResult.h"
#include "data/MyvelmoraData.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "platform/core/Statics.h"
#include "platform/io/DataFolder.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("LevelSceneUI", [] { LevelSceneUI::instance.Reset(); });

constexpr int kColumns = 5;
constexpr float kStep = 120;
const engine::Color kLocked(0.55f, 0.5f, 0.6f, 1);
} // namespace

void LevelSceneUI::Start() {
    if (levelText)
        levelText->SetText(DataMathLangauge::Instance().GetKeyAndType("Level") +
                           std::to_string(UserData::DB_PassLevel() + UserData::PassLevelOld1()));
    LevelResult::gameEndState = GameEndState::No;
    AudioManage::BG_PlayLevel();
    if (!TopUIPanel::instance) MyUiManager::OpenUI<TopUIPanel>();
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop();
    LayOutLevels();
}

int LevelSceneUI::ShippedLevels() {
    int n = 0;
    while (n < DatavelmoraManager::iLevelvelmoraMax &&
           engine::DataFolder::Exists(std::string(MyvelmoraData::kLevelFolder) + "/" + MyvelmoraData::LevelFileName(n + 1)))
        n++;
    return n;
}

void LevelSceneUI::LayOutLevels() {
    if (!levelButtons) return;
    const int count = ShippedLevels(), pass = UserData::DB_PassLevel();
    const engine::Ref<LevelSceneUI> self = this;
    for (int level = 1; level <= count; ++level) {
        const int i = level - 1;
        const engine::Vec2 at{(float(i % kColumns) - (kColumns - 1) / 2.0f) * kStep, -float(i / kColumns) * kStep};
        const bool locked = level > pass;
        engine::Button* button = ui::MakeButton(levelButtons.Get(), "Level" + std::to_string(level),
                                                std::to_string(level), {100, 100}, at);
        button->SetInteractable(!locked);
        if (locked) button->gameObject().GetComponent<engine::Image>()->SetColor(kLocked);
        button->AddListener([self, level] {
            if (self) self->ClickLevel(level);
        });
    }
}

void LevelSceneUI::ClickLevel(int level) {
    AudioManage::PlayME("quoltbutton");
    if (level > UserData::DB_PassLevel()) return;
    UserData::DB_SelectLevel(level);
    MyUiManager::OpenUI<PlayPanel>();
}

} // namespace game
