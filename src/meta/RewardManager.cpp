#include "meta/RewardManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board_ui/GameUI.h"
#include "data/RewardType.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/TopBar.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("RewardManager", [] { RewardManager::instance.Reset(); });

constexpr float kTileWidth = 190, kTileHeight = 210;
constexpr float kCoinSize = 72;

} // namespace

// ---- the one display

void RewardManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void RewardManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

RewardManager& RewardManager::Ensure() {
    if (RewardManager* shown = instance.TryGet()) return *shown;
    engine::GameObject* canvas = ui::MakeCanvas("RewardManager", kSortingOrder);
    canvas->DontDestroyOnLoad();
    BuildTemplate(*canvas);
    // Awake may wait for the scene being built; the display is wanted now.
    if (!instance) instance = canvas->GetComponent<RewardManager>();
    return *instance;
}

int RewardManager::CoinSprites(int coins) { return coins < 510 ? coins / 10 : 10; }

void RewardManager::RewardShow(RewardControl& rewardControl) { Ensure().Show(rewardControl); }

void RewardManager::Show(RewardControl& rewardControl) {
    for (size_t i = 0; i < rewardControl.ltype.size(); ++i) {
        if (rewardControl.ltype[i] != int(RewardType::Reward00)) continue;
        StartRoutine(FlyCoinIE(CoinSprites(rewardControl.lnum[i])));
        rewardControl.ltype.erase(rewardControl.ltype.begin() + long(i));
        rewardControl.lnum.erase(rewardControl.lnum.begin() + long(i));
        break;
    }
    const int entries = int(rewardControl.ltype.size());
    if (entries > 0) {
        MaskShow();
        StartRoutine(MaskClose(std::max(0.35f * float(rewardItems.size()), 0.4f)));
    }
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        RewardItem* item = rewardItems[i].TryGet();
        if (!item) continue;
        item->gameObject().SetActive(int(i) < entries);
        item->start1();
        item->Clsoe();
    }
    if (entries > 0) StartRoutine(ShowItemIE(rewardControl));
    if (GameUI* board = GameUI::instance.TryGet()) board->RefreshPropsSkill();
}

// ---- the mask and the tiles

void RewardManager::MaskShow() {
    if (!mask) return;
    mask->gameObject().SetActive(true);
    engine::Tweens::Kill(mask.Get());
    mask->SetColor(mask->color().WithAlpha(0));
    engine::Tweens::Fade(mask.Get(), 1, 0.5f);
}

engine::Routine RewardManager::MaskClose(float t) {
    co_await engine::WaitSeconds(t);
    // The tiles leave with the mask.
    if (mask) engine::Tweens::Fade(mask.Get(), 0, 0.3f);
    for (auto& item : rewardItems)
        if (item && item->gameObject().activeSelf()) item->Clsoe();
    co_await engine::WaitSeconds(0.3f);
    if (mask) mask->gameObject().SetActive(false);
    for (auto& item : rewardItems)
        if (item) item->gameObject().SetActive(false);
}

engine::Routine RewardManager::ShowItemIE(RewardControl rewardControl) {
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        co_await engine::WaitSeconds(0.3f);
        if (i >= rewardControl.ltype.size()) continue;
        RewardItem* item = rewardItems[i].TryGet();
        if (!item) continue;
        item->gameObject().SetActive(true);
        item->start1();
        item->Init(rewardControl.ltype[i], rewardControl.lnum[i], int(i));
        AudioManage::Play3DME("quoltui_item_reward");
    }
}

// ---- the coins

engine::GameObject* RewardManager::MakeCoin() {
    engine::GameObject* parent = coin ? coin->parent() : &gameObject();
    const engine::Vec2 at = coin ? engine::RectTransform::Ensure(*coin).anchoredPosition() : engine::Vec2{};
    engine::Image* copy = ui::MakeImage(parent, "coin", "reward_coin", {kCoinSize, kCoinSize}, at);
    copy->SetRaycastTarget(false);
    return &copy->gameObject();
}

engine::Routine RewardManager::FlyCoinIE(int count) {
    std::vector<engine::Ref<engine::GameObject>> coins;
    while (int(coins.size()) < count) {
        co_await engine::WaitSeconds(0.1f);
        for (int k = 0; k < 2 && int(coins.size()) < count; ++k) {
            AudioManage::Play3DME("quoltui_coin_out");
            engine::GameObject* c = MakeCoin();
            coins.emplace_back(c);
            auto& rect = engine::RectTransform::Ensure(*c);
            engine::Vec2 direction{float(engine::Random::Range(-10, 10)), float(engine::Random::Range(-10, 10))};
            const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
            if (length > 0) direction = {direction.x / length, direction.y / length};
            const float distance = engine::Random::Range(0.1f, 200.0f);
            const engine::Vec2 from = rect.anchoredPosition();
            engine::Tweens::AnchoredPosition(&rect, {from.x + direction.x * distance, from.y + direction.y * distance},
                                             0.3f);
        }
    }
    co_await engine::WaitSeconds(0.5f);
    engine::Vec3 target{};
    if (TopUIPanel* bar = TopUIPanel::instance.TryGet(); bar && bar->coinTarget)
        target = bar->coinTarget->transform().position();
    else if (coin) target = coin->transform().position();
    for (size_t at = 0; at < coins.size(); at += 5) {
        co_await engine::WaitSeconds(0.1f);
        for (size_t k = at; k < at + 5 && k < coins.size(); ++k)
            if (coins[k]) Fly(coins[k].Get(), target);
    }
    if (TopBar* bar = TopBar::Current()) bar->RefreshAnim(1);
}

void RewardManager::Fly(engine::GameObject* c, engine::Vec3 target) {
    engine::Tweens::Kill(&engine::RectTransform::Ensure(*c));
    const engine::Ref<engine::GameObject> ref = c;
    engine::Tweens::Move(c, target, 0.6f).SetEase(engine::Ease::InQuad).OnComplete([ref] {
        if (TopUIPanel* bar = TopUIPanel::instance.TryGet()) bar->FlyCoinEndShakeAnim();
        if (ref) engine::GameObject::Destroy(ref.Get());
        AudioManage::Play3DME("quoltui_coin_reward");
    });
}

// ---- the template

void RewardManager::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root);
    auto* manager = root.AddComponent<RewardManager>();
    if (root.IsDestroyPending()) return;

    // The mask dims the screen and takes the pointer while it shows, so no tap reaches a panel under
    // the tiles.
    engine::Image* mask = ui::MakeBackdrop(&root, 0.65f);
    mask->gameObject().SetActive(false);
    manager->mask = mask;

    // Six tiles in two rows of three about the middle of the screen.
    engine::GameObject* tiles = ui::MakeRect(&root, "Items", {3 * kTileWidth, 2 * kTileHeight});
    for (int i = 0; i < kSlots; ++i) {
        const engine::Vec2 at{(float(i % 3) - 1) * (kTileWidth + 16), (i < 3 ? 1 : -1) * (kTileHeight / 2 + 10)};
        engine::Image* back =
            ui::MakeImage(tiles, "RewardItem" + std::to_string(i), "reward_tile", {kTileWidth, kTileHeight}, at);
        back->SetRaycastTarget(false);
        engine::GameObject* tile = &back->gameObject();
        auto* item = tile->AddComponent<RewardItem>();
        item->anim = tile->AddComponent<engine::LegacyAnimation>();
        item->anim->SetClips("rewarditem");
        item->anim->SetPlayAutomatically(false);
        item->image = ui::MakeImage(tile, "image", "", {130, 130}, {0, 18});
        item->image->SetPreserveAspect(true);
        item->image->SetRaycastTarget(false);
        item->Text = ui::MakeText(tile, "Text", "", {170, 50}, {0, -70}, 38, engine::Color::White());
        engine::Image* badge = ui::MakeImage(tile, "TimeObj", "reward_time", {120, 52}, {0, -70});
        badge->SetRaycastTarget(false);
        item->TimeObj = &badge->gameObject();
        item->timeText = ui::MakeText(item->TimeObj.Get(), "timeText", "", {90, 44}, {14, 0}, 32, engine::Color::White());
        item->start1();
        tile->SetActive(false);
        manager->rewardItems.emplace_back(item);
    }

    // The coin template: where coins burst from, in the middle of the screen.
    engine::GameObject* coins = ui::MakeStretched(&root, "Coins");
    engine::Image* coin = ui::MakeImage(coins, "coin", "reward_coin", {kCoinSize, kCoinSize});
    coin->SetRaycastTarget(false);
    coin->gameObject().SetActive(false);
    manager->coin = &coin->gameObject();
}

} // namespace game
