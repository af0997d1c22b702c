#include "meta/MySkin.h"

#include "data/UserData.h"
#include "meta/DogrenwuManager.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "shell/AudioManage.h"

namespace game {

const char* CatAnimNameOf(CatAnimName name) {
    switch (name) {
    case CatAnimName::dogloop: return "dogloop";
    case CatAnimName::dogeat: return "dogeat";
    case CatAnimName::doghappy: return "doghappy";
    }
    return "dogloop";
}

namespace {
engine::SpriteRef Sprite(const std::string& name) { return engine::Resources::LoadSprite(name); }

// A sprite of a set, the empty sprite for an index without art.
engine::SpriteRef Part(const std::vector<engine::SpriteRef>& set, int index, const engine::SpriteRef& none) {
    return index >= 0 && index < int(set.size()) && set[size_t(index)] ? set[size_t(index)] : none;
}
// The item of a worn index (0 = none).
engine::SpriteRef At(const std::vector<engine::SpriteRef>& set, int index, const engine::SpriteRef& none) {
    return index > 0 ? Part(set, index, none) : none;
}
} // namespace

void MySkin::UseShippedSprites() {
    nullsp = Sprite("pet_none");
    maozis = {nullsp, Sprite("pet_hat1"), Sprite("pet_hat2"), Sprite("pet_hat3"), Sprite("pet_hat4")};
    weijings = {nullsp, Sprite("pet_scarf1"), Sprite("pet_scarf2"), Sprite("pet_scarf3")};
    yifu_1 = {nullsp, Sprite("pet_coat1"), Sprite("pet_coat1_collar")};
    yifu_2 = {Sprite("pet_coat2"), Sprite("pet_coat2_bow")};
}

engine::SkeletonBase* MySkin::skeleton() const {
    if (isui) return ui_.TryGet();
    return world_.TryGet();
}

void MySkin::Dress() {
    if (isui) ui_ = gameObject().GetComponent<engine::SkeletonGraphic>();
    else world_ = gameObject().GetComponent<engine::SkeletonAnimation>();
    _maozi = UserData::DB_CatSkin(0, 0, false);
    _weijing = UserData::DB_CatSkin(1, 0, false);
    _yifu = UserData::DB_CatSkin(2, 0, false);
    GetSkin();
}

void MySkin::StartFigure() {
    Dress();
    engine::SkeletonBase* figure = skeleton();
    if (figure && !(isui && !iswinpanel && !isgamein))
        figure->SetAnimation(0, CatAnimNameOf(CatAnimName::dogloop), true);
}

void MySkin::SetSkin(int type, int index) {
    int* worn = type == 0 ? &_maozi : type == 1 ? &_weijing : type == 2 ? &_yifu : nullptr;
    if (worn) {
        *worn = *worn == index ? 0 : index;
        UserData::DB_CatSkin(type, *worn, true);
    }
    GetSkin();
}

void MySkin::GetSkin() { UseSkin(At(maozis, _maozi, nullsp), At(weijings, _weijing, nullsp)); }

void MySkin::UseSkin(const engine::SpriteRef& maoZiSprite, const engine::SpriteRef& shipinSprite) {
    engine::SkeletonBase* figure = skeleton();
    if (!figure) return;
    const engine::SkinRef templateSkin = figure->FindSkin(templateSkinName);
    customSkin_ = std::make_shared<engine::Skin>(kCustomSkin);
    engine::Skin* skin = customSkin_.get();
    const std::pair<const std::string*, const std::string*> hats[] = {
        {&maoZiSlot1, &maoZiKey1}, {&maoZiSlot2, &maoZiKey2}, {&maoZiSlot3, &maoZiKey3}, {&maoZiSlot4, &maoZiKey4}};
    const std::pair<const std::string*, const std::string*> scarves[] = {
        {&shipinSlot1, &bozi1}, {&shipinSlot2, &bozi2}, {&shipinSlot3, &bozi3}};
    for (const auto& [slot, key] : hats) UseSkinNull(templateSkin, skin, *slot, *key, nullsp);
    if (_maozi >= 1 && _maozi <= 4) UseSkin(templateSkin, skin, *hats[_maozi - 1].first, *hats[_maozi - 1].second, maoZiSprite);
    for (const auto& [slot, key] : scarves) UseSkinNull(templateSkin, skin, *slot, *key, nullsp);
    if (_weijing >= 1 && _weijing <= 3)
        UseSkin(templateSkin, skin, *scarves[_weijing - 1].first, *scarves[_weijing - 1].second, shipinSprite);
    UseSkinNull(templateSkin, skin, yiFuSlot2_1, yifukey2_1, nullsp);
    UseSkinNull(templateSkin, skin, yiFuSlot2_2, yifukey2_2, nullsp);
    UseSkinNull(templateSkin, skin, yiFuSlot1_1, yifukey1_1, nullsp);
    UseSkinNull(templateSkin, skin, yiFuSlot1_2, yifukey1_2, nullsp);
    if (_yifu == 2) {
        UseSkin(templateSkin, skin, yiFuSlot2_1, yifukey2_1, Part(yifu_2, 0, nullsp));
        UseSkin(templateSkin, skin, yiFuSlot2_2, yifukey2_2, Part(yifu_2, 1, nullsp));
    } else if (_yifu == 1) {
        UseSkin(templateSkin, skin, yiFuSlot1_1, yifukey1_1, Part(yifu_1, 1, nullsp));
        UseSkin(templateSkin, skin, yiFuSlot1_2, yifukey1_2, Part(yifu_1, 2, nullsp));
    }
}

void MySkin::UseSkin(const engine::SkinRef& templateSkin, engine::Skin* currentEquipsSkin, const std::string& slot,
                     const std::string& key, const engine::SpriteRef& sprite) {
    engine::SkeletonBase* figure = skeleton();
    if (!figure || !templateSkin) return;
    const int slotIndex = figure->FindSlotIndex(slot);
    const engine::AttachmentRef templateAttachment = slotIndex < 0 ? nullptr : templateSkin->GetAttachment(slotIndex, key);
    if (!templateAttachment) return;
    if (currentEquipsSkin) currentEquipsSkin->SetAttachment(slotIndex, key, templateAttachment->RemappedCopy(sprite, sourceMaterial));
    figure->SetSkin(customSkin_);
}

void MySkin::clear() {
    engine::SkeletonBase* figure = skeleton();
    if (figure) {
        const engine::SkinRef templateSkin = figure->FindSkin(templateSkinName);
        customSkin_ = std::make_shared<engine::Skin>(kCustomSkin);
        for (int i = 1; i <= 10; ++i) {
            const std::string name = "wd" + std::to_string(i);
            UseSkinNull(templateSkin, customSkin_.get(), name, name, nullsp);
        }
    }
    StartFigure();
}

void MySkin::ClickFood() {
    if (!world_) return;
    isound = isound % 3 + 1;
    AudioManage::Play3DME("HDTrovaschi" + std::to_string(isound));
    if (DogrenwuManager* tracker = DogrenwuManager::instance.TryGet()) tracker->PlayCat();
    world_->SetAnimation(0, CatAnimNameOf(CatAnimName::dogeat), false);
    world_->AddAnimation(0, CatAnimNameOf(CatAnimName::dogloop), true, 0);
}

void MySkin::ClickPlay(int) {
    if (!world_) return;
    if (DogrenwuManager* tracker = DogrenwuManager::instance.TryGet()) tracker->PlayCat();
    world_->SetAnimation(0, CatAnimNameOf(CatAnimName::doghappy), false);
    world_->AddAnimation(0, CatAnimNameOf(CatAnimName::dogloop), true, 0);
}

} // namespace game
