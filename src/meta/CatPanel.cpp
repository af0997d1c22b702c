/*
 * The pet's panel keeps its lasting state in UserData (name, food, experience, worn items, task
 * counts) and redraws from there: a click changes the stored value, then calls the matching
 * RefreSh method. Food turns into experience, GrowthOf turns experience into a level, and the
 * level decides what the wardrobe unlocks, so the level has to be refreshed before the wardrobe
 * items. Tasks and wardrobe each show an introduction at their first click.
 */
#include "meta/CatPanel.h"

#include <algorithm>

#include "bridge/velmorasdk.h"
#include "data/DataCatTask.h"
#include "data/UserData.h"
#include "meta/DogrenwuManager.h"
#include "meta/MySkin.h"
#include "meta/SkinItem.h"
#include "meta/TaskItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"

namespace game {

// Level n starts at 10 * n * (n - 1) experience and is 20 * n wide. Level 50 would start at 24500,
// which is kTopLevelValue; the constants must change together.
CatPanel::Growth CatPanel::GrowthOf(int experience) {
    if (experience >= kTopLevelValue) return {kTopLevel, 0, 1000, 0};
    // For 75 experience the loop passes 20 and 60 and stops before 120: level 3, 75 - 60 = 15
    // points of 60, a quarter of the bar.
    int level = 1;
    while (level < kTopLevel - 1 && 10 * (level + 1) * level <= experience) ++level;
    const int from = 10 * level * (level - 1);
    const int span = 20 * level;
    const int points = std::max(0, experience - from);
    return {level, points, span, float(points) / float(span)};
}

void CatPanel::Show(const UIArgs& objs) {
    shipei();
    MyUIBase::Show(objs);
    if (mySkin) mySkin->Dress();
    isPanel1 = true;
    PanelAnim(true);
    if (catNameText) catNameText->SetText(UserData::DB_CatName());
    RefreShTasks();
    RefreShFood();
    // Sets `level`, which the wardrobe refresh on the next line hands to its items.
    RefreShCatLevel();
    RefreShSkinItem();
    // Opens the wardrobe on the clothes tab, through the button's handler and so with its click
    // sound.
    ClickSkinType(2);
}

void CatPanel::shipei() {
    const float ratio = float(engine::Screen::width()) / float(std::max(1, engine::Screen::height()));
    // A 720 by 1280 screen gives 0.5625 and keeps the scale; a taller 1080 by 2400 one gives 0.45
    // and enlarges the room by a tenth.
    const float scale = ratio >= 0.562f ? 1.0f : 1.1f;
    if (bgimg) bgimg->gameObject().transform().SetLocalScale({scale, scale, 1});
    engine::Log::Info("f=" + std::to_string(ratio));
}

// Views and introductions

void CatPanel::PanelAnim(bool o) {
    engine::RectTransform* show = o ? panel1.TryGet() : panel2.TryGet();
    engine::RectTransform* hide = o ? panel2.TryGet() : panel1.TryGet();
    if (show) {
        show->gameObject().SetActive(true);
        engine::Tweens::AnchoredPosition(show, {show->anchoredPosition().x, kViewShownY}, 0.5f);
    }
    if (hide) {
        // The view may be gone when the half second ends, so the callback holds a checked
        // reference. The view is switched off only after it has slid out.
        const engine::Ref<engine::RectTransform> ref = hide;
        engine::Tweens::AnchoredPosition(hide, {hide->anchoredPosition().x, kViewHiddenY}, 0.5f).OnComplete([ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
    }
}

void CatPanel::ClickSkin() {
    AudioManage::Bt();
    if (UserData::DB_CatClickSkinOne()) {
        isPanel1 = !isPanel1;
        PanelAnim(isPanel1);
        return;
    }
    // The flag is stored before the introduction shows, so the ClickSkin call in ClickSkin1Back
    // takes the branch above and switches the view. The task introduction works the same way.
    UserData::DB_CatClickSkinOne(true);
    if (skinPanel1) skinPanel1->SetActive(true);
}

void CatPanel::ClickSkin1Back() {
    AudioManage::Bt();
    if (skinPanel1) skinPanel1->SetActive(false);
    ClickSkin();
}

void CatPanel::ClickTask() {
    AudioManage::Bt();
    if (UserData::DB_CatClickTaskOne()) {
        RefreShTasks();
        if (taskPanel) taskPanel->SetActive(true);
        return;
    }
    UserData::DB_CatClickTaskOne(true);
    if (taskPanel1) taskPanel1->SetActive(true);
}

void CatPanel::ClickTask1Back() {
    AudioManage::Bt();
    if (taskPanel1) taskPanel1->SetActive(false);
    ClickTask();
}

void CatPanel::ClickTaskBack() {
    AudioManage::Bt();
    if (taskPanel) taskPanel->SetActive(false);
}

void CatPanel::ClickName() {
    AudioManage::Bt();
    // Filling in the current name this way does not raise the field's change event.
    if (tMP) tMP->SetTextWithoutNotify(UserData::DB_CatName());
    if (namePanel) namePanel->SetActive(true);
}

void CatPanel::ClickNameBack() {
    AudioManage::Bt();
    if (namePanel) namePanel->SetActive(false);
}

void CatPanel::ClickNameDone() {
    AudioManage::Bt();
    if (namePanel) namePanel->SetActive(false);
    if (tMP) UserData::DB_CatName(tMP->text());
    // Read back from UserData, not from the field, so the label shows the name as stored.
    if (catNameText) catNameText->SetText(UserData::DB_CatName());
}

void CatPanel::ClickBack() {
    AudioManage::Bt();
    Close();
}

// Food, play and growth

void CatPanel::ClickFood() {
    AudioManage::Bt();
    const int count = UserData::DB_CatFoodCount();
    if (count <= 0) return;
    if (addfoodani) addfoodani->Play("catfood2");
    UserData::DB_CatFoodCount(0);
    RefreShFood();
    // One click feeds all the food at 10 experience each: 6 food give 60, which takes a new pet
    // straight to level 3.
    UserData::DB_CatLevelValue(UserData::DB_CatLevelValue() + 10 * count);
    RefreShCatLevel();
    if (mySkin) mySkin->ClickFood();
    RefreShSkinItem();
}

void CatPanel::ClickPlay(int j) {
    if (mySkin) mySkin->ClickPlay(j);
    AudioManage::Bt();
    // The board's tracker is not here: the panel counts its own play taps, on the first play task.
    const auto byKind = DogrenwuManager::TodayByKind();
    if (auto it = byKind.find("8"); it != byKind.end() && !it->second.empty()) {
        const std::string& id = it->second.front();
        const int target = DataCatTask::Instance().GetKeyAndType_Int(id, DataCatTaskType::TaskNum);
        // Taps count only up to the task's target: at a target of 3, a fourth tap changes nothing.
        if (UserData::DB_CatTaskValue(id, 0, false, false) < target) UserData::DB_CatTaskValue(id, 1, true, true);
    }
    RefreShTasks();
}

void CatPanel::RefreShFood() {
    if (foodText) foodText->SetText(std::to_string(UserData::DB_CatFoodCount()));
}

void CatPanel::RefreShCatLevel() {
    const Growth g = GrowthOf(UserData::DB_CatLevelValue());
    level = g.level;
    if (levelText) levelText->SetText(std::to_string(g.level));
    if (fillImg) engine::Tweens::Fill(fillImg.Get(), g.fill, 0.3f);
    if (levelFillText) levelFillText->SetText(std::to_string(g.points) + "/" + std::to_string(g.span));
}

void CatPanel::RefreShTasks() {
    for (size_t i = 0; i < taskItems.size(); ++i)
        if (taskItems[i]) taskItems[i]->Init(this, int(i));
}

// Wardrobe

void CatPanel::ClickSkinType(int type) {
    AudioManage::Bt();
    for (size_t i = 0; i < skinTypePanels.size(); ++i) {
        // The type is the tab's position: 0 hats, 1 scarves, 2 clothes.
        const bool on = int(i) == type;
        if (skinTypePanels[i]) skinTypePanels[i]->SetActive(on);
        if (i < skinTypeImgs.size() && skinTypeImgs[i])
            skinTypeImgs[i]->SetSprite(on ? skinTypeSprites_select : skinTypeSprites_no);
    }
}

void CatPanel::ClickSkinItem(int type, int index) {
    AudioManage::Bt();
    if (mySkin) mySkin->SetSkin(type, index);
    RefreShSkinItem();
}

void CatPanel::RefreShSkinItem() {
    // The lists do not follow the type numbers: skinItems2 holds the clothes (type 2) and
    // skinItems3 the scarves (type 1).
    const int hat = UserData::DB_CatSkin(0, 0, false), scarf = UserData::DB_CatSkin(1, 0, false),
              clothes = UserData::DB_CatSkin(2, 0, false);
    for (auto& item : skinItems1)
        if (item) item->Init(this, hat, level);
    for (auto& item : skinItems2)
        if (item) item->Init(this, clothes, level);
    for (auto& item : skinItems3)
        if (item) item->Init(this, scarf, level);
}

void CatPanel::Update() {
    // The keys work only in debug mode.
    if (!velmorasdk::getDebug()) return;
    if (engine::Input::KeyDown("a")) {
        UserData::DB_CatFoodCount(UserData::DB_CatFoodCount() + 220);
        RefreShFood();
    }
    if (engine::Input::KeyDown("c") && mySkin) mySkin->clear();
    if (engine::Input::KeyDown("d")) ClickSkinItem(2, 2);
    if (engine::Input::KeyDown("e")) ClickSkinItem(2, 3);
}

} // namespace game
