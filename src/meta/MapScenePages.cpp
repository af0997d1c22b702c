// The map scene's start page (the first level map under the map's buttons and the level button) and
// its town page (the five stages and the leaderboard's place).
#include "meta/KeyBox.h"
#include "meta/LevelBox.h"
#include "meta/LevelBtItem.h"
#include "meta/LevelMapManager.h"
#include "meta/LevelSceneUI.h"
#include "meta/LevelScrollView.h"
#include "meta/MapScene.h"
#include "meta/NestedScrollRect.h"
#include "meta/Nested_No.h"
#include "meta/adsmapbtn.h"
#include "meta/newmapobj.h"
#include "meta/qiandvelmoramap.h"
#include "meta/HotIcon.h"
#include "meta/JingZhuIcon.h"
#include "meta/PhbUI.h"
#include "meta/showdogpanel.h"
#include "meta/StarBox.h"
#include "data/UserData.h"
#include "platform/anim/Animator.h"
#include "shell/AnimSkeleton.h"
#include "shell/UiBuild.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {
// The first level map fills the page from its top to the strip of the level button.
constexpr Vec2 kMapSize{720, 1030};
// Centred at 125 and 1030 high, the map runs from 640, the top of a 1280 page, down to -390. That
// is 10 units below the upper edge of the strip, which is at -455 + 75 = -380.
constexpr Vec2 kMapAt{0, 125};
constexpr Vec2 kLevelButtonAt{0, -455};
// With buttons 100 wide, each column ends at 346 from the centre, 14 short of the edge of a 720
// page.
constexpr float kLeft = -296, kRight = 296;
constexpr Vec2 kSideButton{100, 100};

// A round button of the start page over the map: a press on it never moves the pager.
engine::Button* SideButton(GameObject* page, const std::string& name, const std::string& sprite, Vec2 at,
                           LevelScrollView& pager, const std::string& label = "") {
    engine::Button* b = ui::MakeButton(page, name, "", kSideButton, at, sprite);
    auto* no = b->gameObject().AddComponent<Nested_No>();
    no->anotherScrollRect = pager.scrollRect;
    no->anotherLevelScrollView = &pager;
    // Buttons without a label get no text object. The label is centred on the button's lower edge,
    // 50 below its middle, and may be wider than the button.
    if (!label.empty()) {
        engine::Text* text = ui::MakeText(&b->gameObject(), "Label", label, {130, 34}, {0, -50}, 24);
        text->SetBestFit(true);
        ui::Translate(*page, {text});
    }
    return b;
}

// Binds a press to any LevelSceneUI method that takes and returns nothing. The listener holds a
// Ref, so a press after the controller is gone does nothing.
void OnClick(engine::Button* b, LevelSceneUI& controller, void (LevelSceneUI::*handler)()) {
    const engine::Ref<LevelSceneUI> ref = &controller;
    b->AddListener([ref, handler] {
        if (ref) (ref.Get()->*handler)();
    });
}
} // namespace

// Fills the middle page from back to front: the map comes first, so that the strip and the buttons
// made after it are drawn over it. The controller receives the objects it works on here, and the
// pager is passed to whatever must share drags with it.
void MapScene::BuildStartPage(GameObject* page, LevelSceneUI& controller, LevelScrollView& pager) {
    LevelMapManager* map = LevelMapManager::Build(page, kMapSize);
    engine::RectTransform::Ensure(map->gameObject()).SetAnchoredPosition(kMapAt);
    // The map scrolls inside the pager, so its scroll component is given both the pager's scroll
    // rect and the pager itself.
    if (auto* nested = map->gameObject().GetComponent<NestedScrollRect>()) {
        nested->anotherScrollRect = pager.scrollRect;
        nested->anotherLevelScrollView = &pager;
    }

    // The strip of the level button, under the map.
    ui::MakeImage(page, "LevelStrip", "map_strip", {720, 150}, {0, -455});
    engine::Button* level = ui::MakeButton(page, "levelBtAnim", "", {340, 118}, kLevelButtonAt, "button");
    controller.levelText = ui::MakeText(&level->gameObject(), "levelText", "", {300, 80}, {0, 4}, 46);
    controller.levelText->SetBestFit(true);
    controller.levelBtAnim = &level->gameObject();
    OnClick(level, controller, &LevelSceneUI::ClcikOpenPlayUI);
    level->gameObject().AddComponent<engine::Animator>()->SetController("levelbtanim");
    auto* item = level->gameObject().AddComponent<LevelBtItem>();
    engine::Image* sparkles = ui::MakeImage(&level->gameObject(), "par", "unlock_burst", {360, 200});
    // The sparkles, 360 x 200, reach past the 340 x 118 button; as a raycast target they would
    // catch presses meant for the button or for what lies around it.
    sparkles->SetRaycastTarget(false);
    sparkles->gameObject().SetActive(false);
    item->par = &sparkles->gameObject();

    // The left column: settings, crown, sign-in (with its red dot), free rewards, the video rewards.
    OnClick(SideButton(page, "SettingBt", "map_bt_settings", {kLeft, 470}, pager), controller, &LevelSceneUI::SettingClick);
    OnClick(SideButton(page, "CrownBt", "map_bt_crown", {kLeft, 350}, pager), controller, &LevelSceneUI::ClickCrownUI);
    engine::Button* sign = SideButton(page, "SignBt", "map_bt_sign", {kLeft, 230}, pager, "MapSign");
    auto* signIn = sign->gameObject().AddComponent<qiandvelmoramap>();
    const engine::Ref<qiandvelmoramap> signRef = signIn;
    sign->AddListener([signRef] {
        if (signRef) signRef->clickqiandaovelmorajiangli();
    });
    engine::Image* dot = ui::MakeImage(&sign->gameObject(), "redPoint_SignObj", "red_dot", {30, 30}, {36, 36});
    // The dot lies over the button's upper right corner and must let presses through to it.
    dot->SetRaycastTarget(false);
    controller.redPoint_SignObj = &dot->gameObject();
    engine::Button* free = SideButton(page, "freeObj", "map_bt_free", {kLeft, 110}, pager, "MapFree");
    controller.freeObj = &free->gameObject();
    OnClick(free, controller, &LevelSceneUI::ClickFreeUI);
    engine::Button* video = SideButton(page, "adsmapbtn", "map_bt_video", {kLeft, -10}, pager);
    auto* ads = video->gameObject().AddComponent<adsmapbtn>();
    const engine::Ref<adsmapbtn> adsRef = ads;
    video->AddListener([adsRef] {
        if (adsRef) adsRef->clickshowads();
    });

    // The pet: its warning below the pet's unlock level, its panel from there on.
    engine::Button* pet = SideButton(page, "PetBt", "map_bt_pet", {kLeft, -290}, pager, "MapPet");
    auto* dog = pet->gameObject().AddComponent<showdogpanel>();
    // The two Refs are tested separately, each just in the branch that uses it.
    const engine::Ref<showdogpanel> dogRef = dog;
    const engine::Ref<LevelSceneUI> ref = &controller;
    pet->AddListener([ref, dogRef] {
        // Both levels are read at the press, so the choice follows progress made since the page
        // was built. A level equal to the unlock level already opens the panel.
        if (UserData::DB_PassLevel() < UserData::CatOpenLevel()) {
            if (ref) ref->ClickCat();
        } else if (dogRef) {
            dogRef->clickshowdogs();
        }
    });

    // The places of the chests, the piggy bank and the two offers; the three chests in the first.
    std::vector<GameObject*> places;
    for (int i = 0; i < int(std::size(kPlaces)); ++i) {
        // Places go down the right column in steps of 120, from 470 for the first to 470 - 600 =
        // -130 for the sixth.
        GameObject* place = ui::MakeRect(page, kPlaces[i], kSideButton, {kRight, 470 - 120 * float(i)});
        places.push_back(place);
        // kPlaces holds character pointers; the std::string makes the comparisons below compare
        // text instead of addresses.
        const std::string name = kPlaces[i];
        if (name == "JingZhuIcon") JingZhuIcon::Build(*place);
        else if (name == "HotIcon1") HotIcon::Build(*place, 1);
        else if (name == "HotIcon2") HotIcon::Build(*place, 2);
    }
    // These indices rely on kPlaces starting with StarBox, KeyBox and LevelBox; reordering the
    // names would put a chest in another's place.
    StarBox::Build(*places[0]);
    KeyBox::Build(*places[1]);
    LevelBox::Build(*places[2]);
    // This has to follow the three Build calls, since it finds the buttons they created. It gives
    // them the same pager links that SideButton gives its own buttons.
    for (int i = 0; i < 3; ++i)
        for (engine::Button* b : places[size_t(i)]->GetComponentsInChildren<engine::Button>(true)) {
            auto* no = b->gameObject().AddComponent<Nested_No>();
            no->anotherScrollRect = pager.scrollRect;
            no->anotherLevelScrollView = &pager;
        }
}

// Fills the right-hand page, with the ground made before the stages so that they stand on top of
// it. The pager goes on to the leaderboard.
void MapScene::BuildTownPage(GameObject* page, LevelScrollView& pager) {
    engine::Text* title = ui::MakeText(page, "Title", "MapTown", {560, 80}, {0, 430}, 52);
    title->SetBestFit(true);
    ui::Translate(*page, {title});
    ui::MakeImage(page, "Town", "town_ground", {700, 560}, {0, 110})->SetRaycastTarget(false);
    auto* town = page->AddComponent<newmapobj>();
    // Stage centres as offsets from the middle of the page, in stage order.
    static constexpr Vec2 kStages[] = {{-200, 180}, {10, 260}, {210, 160}, {-110, 20}, {140, 0}};
    for (int i = 0; i < int(std::size(kStages)); ++i) {
        GameObject* stage = ui::MakeRect(page, "Stage" + std::to_string(i + 1), {220, 220}, kStages[i]);
        // The order matters: mapani[0] holds the skeleton of mapstage1, mapani[4] that of
        // mapstage5.
        town->mapani.emplace_back(AnimSkeleton::AddToObject_UI(*stage, "mapstage" + std::to_string(i + 1)));
    }
    // The leaderboard.
    PhbUI::BuildIn(*ui::MakeRect(page, kLeaderboardPlace, {660, 470}, {0, -275}), pager);
}

} // namespace game
