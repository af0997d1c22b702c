#include "meta/RewardItem.h"

#include "data/RewardType.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr float kPopSeconds = 0.3f;
} // namespace

bool RewardItem::IsTimed(int kind) {
    return kind >= int(RewardType::TimeSkill10) && kind <= int(RewardType::TimeSkill12);
}

std::string RewardItem::AmountText(int count) { return count > 0 ? "+" + std::to_string(count) : ""; }

std::string RewardItem::TimeText(int minutes) {
    return minutes > 60 ? std::to_string(minutes / 60) + "h" : std::to_string(minutes) + "m";
}

void RewardItem::start1() {
    if (Text) Text->gameObject().SetActive(false);
    if (TimeObj) TimeObj->SetActive(false);
}

void RewardItem::Init(int index, int count, int /*i*/) {
    start1();
    if (anim) anim->Play(kShowClip);
    // The clip names the moment; the pop itself is a scale from nothing with a little overshoot.
    engine::Tweens::Kill(&gameObject());
    gameObject().transform().SetLocalScale({0, 0, 1});
    engine::Tweens::Scale(&gameObject(), 1, kPopSeconds).SetEase(engine::Ease::OutBack);
    if (image) {
        const MyResources* res = MyResources::instance.TryGet();
        if (res && index >= 0 && index < int(res->rewardProps.size())) image->SetSprite(res->GetRewardSprite(index));
        else image->SetSprite(nullptr);
    }
    if (IsTimed(index)) {
        if (TimeObj) TimeObj->SetActive(true);
        if (timeText) timeText->SetText(TimeText(count));
    } else {
        if (Text) {
            Text->gameObject().SetActive(true);
            Text->SetText(AmountText(count));
        }
    }
}

void RewardItem::Clsoe() {
    if (anim) anim->Play(kHideClip);
    engine::Tweens::Kill(&gameObject());
    engine::Tweens::Scale(&gameObject(), 0, kPopSeconds * 0.5f).SetEase(engine::Ease::InQuad);
}

} // namespace game
