/*
 * Sets up one cover and switches the picture it shows. InitTopObj stores the key and the cell,
 * moves the cover to its board position, and then branches: lock keys go to SetUpLock, three fixed
 * keys to set pictures, the rest to Next. Next and RefreshKeyImg both turn the key into a picture
 * index through DataGameTop, and ShowPicture puts that sprite on the child "Img". Curtain keys
 * leave "Img" empty; a head of key "CL1" gets an Fx_ChuangLian child that plays the curtain
 * instead.
 */
#include "play/board/TopObj.h"

#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "data/DataGameTop.h"
#include "play/flow/Fx_ChuangLian.h"
#include "shell/MyResources.h"
#include "platform/core/Expect.h"

namespace game {

using engine::GameObject;

namespace {
constexpr int kPictureNWK = 54, kPictureNTS = 55, kPictureNTS1 = 56;
// One above TopObj::kOrder, so the fading picture draws over covers at rest.
constexpr int kRemoveAnimOrder = 1;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
} // namespace

// ---- templates

void TopObj::BuildTemplate(GameObject& g) {
    // The component is added first because BuildLockParts stores the digit renderers, border
    // sprites and unlock template in its fields.
    auto* cover = g.AddComponent<TopObj>();
    GameObject::Create("Img", &g)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kOrder);
    // These start inactive, one order above "Img"; the lock set-up switches them on when it gives
    // them a sprite.
    for (const char* name : {"Img2", "Img3"}) {
        GameObject* part = GameObject::Create(name, &g);
        part->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kOrder + 1);
        part->SetActive(false);
    }
    BuildLockParts(g, *cover);
}

std::string TopObj::RemoveAnimPath(int type) { return "board/top_Anim" + std::to_string(type); }

void TopObj::BuildRemoveAnimTemplate(GameObject& g, int type) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    // A type outside topSprites leaves the renderer without a sprite instead of indexing past the
    // end.
    if (res && type >= 0 && type < int(res->topSprites.size())) r->SetSprite(res->GetTopImg(type));
    r->SetColor({1, 1, 1, 0.5f});
    r->SetSortingOrder(kRemoveAnimOrder);
    FitSpriteToCell(*r);
}

// ---- set-up

engine::SpriteRenderer* TopObj::Img() const {
    GameObject* img = gameObject().FindChild("Img");
    return img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void TopObj::InitTopObj(int row, int col, const std::string& key) {
    // Position holds row and column, not a place in the scene; the hit code casts x and y back to
    // int to find the cell in TopObjArray.
    top = {key, {float(row), float(col)}};
    gameObject().SetName(key);
    b_RemoveBySkill = DataGameTop::Instance().GetKeyAndType(key, DataGameTopType::b_RemoveBySkill) == "1";
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));
    if (GameObject* img2 = gameObject().FindChild("Img2")) img2->SetActive(false);

    // Tested before the other keys, since locks take their pictures from their own set-up and must
    // not reach Next.
    if (Has(key, "NSUO")) {
        SetUpLock(row, col, key);
        return;
    }
    if (key == "NTS") ShowPicture(kPictureNTS);
    else if (key == "NTS1") ShowPicture(kPictureNTS1);
    else if (key == "NWK") ShowPicture(kPictureNWK);
    else Next();  // every other cover shows its kind from the start, so that layers tell apart
}

void TopObj::Next() {
    const std::string& key = top.Key;
    const int type = DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type);
    // The curtain test comes first: the whole key family returns here with an empty "Img". The
    // chuangLian check keeps repeated calls from adding a second animation to a head.
    if (Has(key, "CL")) {
        if (engine::SpriteRenderer* img = Img()) img->SetSprite(nullptr);
        if (key == "CL1" && !chuangLian) MakeChuangLian();
        return;
    }
    // Of the keys containing "A", just "A1" to "A4" go on to ShowPicture; for others, such as
    // "A5", the present picture stays.
    if (Has(key, "A") && key != "A1" && key != "A2" && key != "A3" && key != "A4") return;
    ShowPicture(type);
}

void TopObj::RefreshKeyImg(const std::string& key) {
    // The key changes along with the picture, so the next hit looks up sound and next layer for
    // the new layer.
    top.Key = key;
    ShowPicture(DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type));
}

void TopObj::ShowPicture(int index) {
    if (engine::SpriteRenderer* img = Img()) {
        // The fit is redone with each new sprite. MyResources must exist by now, as it is used
        // here without a check.
        img->SetSprite(MyResources::instance->GetTopImg(index));
        FitSpriteToCell(*img);
    }
}

void TopObj::SetOrerinLayer(int order) {
    if (engine::SpriteRenderer* img = Img()) img->SetSortingOrder(order);
}

// ---- curtains

void TopObj::MakeChuangLian() {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!res || !res->topChuangLianTemplate) return;
    // Instantiated under the cover's own object; without a template chuangLian stays unset, and
    // InitChuangLian and SubChuangLian then do nothing.
    chuangLian = res->topChuangLianTemplate->Instantiate(&gameObject())->GetComponent<Fx_ChuangLian>();
}

void TopObj::InitChuangLian(int length, std::vector<engine::Ref<TopObj>> segments) {
    // Next has normally made the animation already during InitTopObj; this covers a head that has
    // none yet.
    if (!chuangLian) MakeChuangLian();
    if (chuangLian) chuangLian->Init(length, std::move(segments), this);
}

void TopObj::SubChuangLian() {
    if (chuangLian) chuangLian->Sub();
}

} // namespace game
