// The pet panel's template: the room with the pet, its name, level and bar, the main view of four
// buttons and the wardrobe view sliding at the bottom, and the task list, the two introductions and
// the name entry over it.
#include <functional>
#include <string>

#include "meta/CatPanel.h"
#include "meta/MySkin.h"
#include "meta/SkinItem.h"
#include "meta/TaskItem.h"
#include "platform/io/Resources.h"
#include "shell/AnimSkeleton.h"
#include "shell/UiBuild.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {
const engine::Color kInk = ui::kPanelInk;

// The wardrobe: hats 1 to 4, scarves 1 to 3, clothes 1 and 2, each with the pet level that unlocks it.
struct Item {
    // `type` is the slot number that UserData::DB_CatSkin and the wardrobe tabs use; `index`
    // counts from 1 within the slot.
    int type, index, openLevel;
    const char* sprite;
};
// In experience, level 14 for the last hat means 10 * 14 * 13 = 1820, or 182 food.
constexpr Item kHats[] = {{0, 1, 1, "pet_hat1"}, {0, 2, 4, "pet_hat2"}, {0, 3, 8, "pet_hat3"}, {0, 4, 14, "pet_hat4"}};
constexpr Item kScarves[] = {{1, 1, 2, "pet_scarf1"}, {1, 2, 6, "pet_scarf2"}, {1, 3, 11, "pet_scarf3"}};
constexpr Item kClothes[] = {{2, 1, 5, "pet_coat1"}, {2, 2, 16, "pet_coat2"}};

// A bottom-anchored view of the panel, centred `y` above the bottom.
engine::RectTransform* BottomView(GameObject* parent, const std::string& name, float y) {
    GameObject* view = ui::MakeRect(parent, name, {700, 330});
    auto& rt = engine::RectTransform::Ensure(*view);
    // Both anchors sit at the middle of the bottom edge, so `y` is measured from there on any
    // screen height. At 176 the view reaches from 11 to 341 above the edge; at -210 its top is 45
    // below it, out of sight.
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetAnchoredPosition({0, y});
    // The back takes the pointer, so a tap between the buttons does not fall through to what lies
    // behind the view.
    ui::MakeImage(view, "Back", "pet_view", {700, 330})->SetRaycastTarget(true);
    return &rt;
}

// A dimmed overlay with a dialog of `size`, hidden; answers the dialog.
GameObject* Overlay(GameObject* parent, const std::string& name, Vec2 size, engine::Ref<GameObject>& field) {
    GameObject* over = ui::MakeStretched(parent, name);
    // Much larger than the 720 by 1280 layout, so that the dimming still reaches the edges on
    // screens of other shapes.
    ui::MakeImage(over, "Dim", "", {2000, 3000}, {}, engine::Color(0, 0, 0, 0.55f));
    GameObject* dialog = ui::MakeRect(over, "Dialog", size);
    ui::MakeImage(dialog, "Frame", "panel", size);
    over->SetActive(false);
    // `field` is the panel's own member; the click handlers show and hide the overlay through it,
    // while the caller goes on filling the returned dialog.
    field = over;
    return dialog;
}

// Wires a button to a panel method and returns it, so that making and wiring fit in one
// expression. The reference is tested at the click, so a button that outlives its panel does
// nothing.
engine::Button* Handler(engine::Button* button, const engine::Ref<CatPanel>& ref, std::function<void(CatPanel&)> fn) {
    button->AddListener([ref, fn] {
        if (ref) fn(*ref);
    });
    return button;
}
} // namespace

// Builds from back to front: the room, the pet, the two bottom views, then the overlays, which
// have to cover all of them. Texts and numbers put in here are placeholders wherever Show or a
// refresh writes the real value.
void CatPanel::BuildTemplate(GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<CatPanel>();
    const engine::Ref<CatPanel> ref = panel;
    GameObject* content = ui::MakeStretched(&root, "Content");
    panel->rect = &engine::RectTransform::Ensure(*content);
    // The rest of the panel is placed beside this picture, not under it, so shipei can scale the
    // room without moving the buttons.
    engine::Image* room = ui::MakeImage(content, "bgimg", "pet_room", {720, 1280});
    panel->bgimg = room;
    // Collects the fixed labels for the Translate call at the end. Texts written at run time, such
    // as the name, level and counts, stay out of it.
    std::vector<engine::Text*> translated;

    // The name plate, the level badge and the bar.
    ui::MakeImage(content, "NamePlate", "pet_nameplate", {380, 86}, {0, 540});
    panel->catNameText = ui::MakeText(content, "catNameText", "Dog", {300, 70}, {-10, 540}, 40, engine::Color::White());
    // Lets a long name shrink into the 300 wide plate.
    panel->catNameText->SetBestFit(true);
    Handler(ui::MakeButton(content, "NameBt", "", {64, 64}, {150, 540}, "pet_pen"), ref, [](CatPanel& p) { p.ClickName(); });
    ui::MakeImage(content, "LevelBadge", "topbar_level", {96, 96}, {-230, 440});
    panel->levelText = ui::MakeText(content, "levelText", "1", {80, 60}, {-230, 440}, 40);
    ui::MakeImage(content, "BarBack", "bar_back", {396, 46}, {30, 440});
    engine::Image* fill = ui::MakeImage(content, "fillImg", "bar_fill", {380, 32}, {30, 440});
    // The bar is drawn by its fill amount, not by its width: a Growth fill of 0.25 shows 95 of the
    // 380 units.
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    panel->fillImg = fill;
    panel->levelFillText = ui::MakeText(content, "levelFillText", "0/20", {360, 40}, {30, 440}, 28);
    ui::MakeCloseButton(content, {720, 1280}, [ref] {
        if (ref) ref->ClickBack();
    })->gameObject().SetName("BackBt");

    // The pet: a world figure drawn in this panel's canvas.
    GameObject* pet = ui::MakeRect(content, "Pet", {360, 400}, {0, 70});
    // The figure is measured in world units, so it is enlarged to the size of the canvas layout.
    pet->transform().SetLocalScale({170, 170, 1});
    engine::SkeletonAnimation* figure = AnimSkeleton::AddToObject(*pet, MySkin::kSkeleton);
    // Makes the world figure draw in order with the panel's pictures instead of apart from the
    // canvas.
    figure->SetDrawInCanvas(true);
    auto* skin = pet->AddComponent<MySkin>();
    skin->UseShippedSprites();
    panel->mySkin = skin;

    // The main view: feed, play, tasks, wardrobe.
    engine::RectTransform* main = BottomView(content, "panel1", kViewHiddenY);
    panel->panel1 = main;
    struct Round {
        const char* name;
        const char* label;
        const char* icon;
        std::function<void(CatPanel&)> click;
    };
    const Round rounds[] = {{"FoodBt", "Feed", "pet_food", [](CatPanel& p) { p.ClickFood(); }},
                            {"PlayBt", "Play", "pet_ball", [](CatPanel& p) { p.ClickPlay(1); }},
                            {"TaskBt", "Tasks", "pet_tasks", [](CatPanel& p) { p.ClickTask(); }},
                            {"SkinBt", "Wardrobe", "pet_wardrobe", [](CatPanel& p) { p.ClickSkin(); }}};
    for (int i = 0; i < 4; ++i) {
        // The buttons' centres are at -255, -85, 85 and 255; at 150 wide they leave gaps of 20.
        engine::Button* b = Handler(ui::MakeButton(&main->gameObject(), rounds[i].name, "", {150, 150},
                                                   {-255 + 170 * float(i), 30}, "pet_round"),
                                    ref, rounds[i].click);
        ui::MakeImage(&b->gameObject(), "Icon", rounds[i].icon, {96, 96}, {0, 8})->SetRaycastTarget(false);
        engine::Text* label = ui::MakeText(&main->gameObject(), std::string(rounds[i].name) + "Label", rounds[i].label,
                                           {160, 44}, {-255 + 170 * float(i), -78}, 30, kInk);
        label->SetBestFit(true);
        translated.push_back(label);
        // The first round button is the feed button. It alone carries the food count and the
        // animator that ClickFood plays, so the order of `rounds` matters here.
        if (i == 0) {
            panel->addfoodani = b->gameObject().AddComponent<engine::Animator>();
            ui::MakeImage(&b->gameObject(), "FoodBadge", "red_dot", {56, 56}, {52, 52})->SetRaycastTarget(false);
            panel->foodText = ui::MakeText(&b->gameObject(), "foodText", "0", {56, 44}, {52, 52}, 26);
        }
    }

    // The wardrobe view: three tabs over their rows of items.
    engine::RectTransform* wardrobe = BottomView(content, "panel2", kViewHiddenY);
    panel->panel2 = wardrobe;
    // Switched off until ClickSkin first changes views; PanelAnim switches it on before sliding it
    // up.
    wardrobe->gameObject().SetActive(false);
    // The pair of pictures that ClickSkinType swaps between the chosen tab and the others.
    panel->skinTypeSprites_select = engine::Resources::LoadSprite("pet_tab_on");
    panel->skinTypeSprites_no = engine::Resources::LoadSprite("pet_tab");
    const char* tabs[] = {"Hats", "Scarves", "Clothes"};
    // Must stand in the order of `tabs` and of the type numbers. The counts repeat the lengths of
    // the tables, so an item added to a table also needs its count raised here.
    const std::pair<const Item*, size_t> sets[] = {{kHats, 4}, {kScarves, 3}, {kClothes, 2}};
    for (int t = 0; t < 3; ++t) {
        engine::Button* tab = Handler(ui::MakeButton(&wardrobe->gameObject(), "Tab" + std::to_string(t), tabs[t],
                                                     {190, 64}, {-230 + 200 * float(t), 120}, "pet_tab"),
                                      ref, [t](CatPanel& p) { p.ClickSkinType(t); });
        // Pictures and item rows are appended once per tab, so ClickSkinType finds both under the
        // tab's number.
        panel->skinTypeImgs.emplace_back(tab->gameObject().GetComponent<engine::Image>());
        translated.push_back(ui::LabelOf(tab));
        GameObject* rows = ui::MakeRect(&wardrobe->gameObject(), "Items" + std::to_string(t), {680, 200}, {0, -30});
        panel->skinTypePanels.emplace_back(rows);
        for (size_t k = 0; k < sets[t].second; ++k) {
            const Item& it = sets[t].first[k];
            // Items stand 160 apart from -240 on; the four hats end at 310, inside the row's half
            // width of 340.
            engine::Button* b = ui::MakeButton(rows, "Skin" + std::to_string(it.type) + "_" + std::to_string(it.index), "",
                                               {140, 140}, {-240 + 160 * float(k), 10}, "pet_item");
            auto* item = b->gameObject().AddComponent<SkinItem>();
            item->skinType = it.type;
            item->skinIndex = it.index;
            item->openLevel = it.openLevel;
            // The plain background comes first, the one for a worn item second.
            item->bgSprite = {engine::Resources::LoadSprite("pet_item"), engine::Resources::LoadSprite("pet_item_worn")};
            item->bgImg = b->gameObject().GetComponent<engine::Image>();
            ui::MakeImage(&b->gameObject(), "Icon", it.sprite, {104, 80}, {0, 8})->SetRaycastTarget(false);
            item->lvText = ui::MakeText(&b->gameObject(), "lvText", "Lv.1", {120, 34}, {0, -52}, 24, kInk);
            engine::Image* lock = ui::MakeImage(&b->gameObject(), "lockObj", "slot_lock", {60, 60}, {40, 40});
            // The lock covers a corner of the item, and a tap on it has to reach the item's button
            // below.
            lock->SetRaycastTarget(false);
            item->lockObj = &lock->gameObject();
            // The item handles its own click. It is then filed by type, with clothes in skinItems2
            // and scarves in skinItems3, the same order that RefreShSkinItem expects.
            const engine::Ref<SkinItem> itemRef = item;
            b->AddListener([itemRef] {
                if (itemRef) itemRef->ClickSkin();
            });
            (it.type == 0 ? panel->skinItems1 : it.type == 2 ? panel->skinItems2 : panel->skinItems3).emplace_back(item);
        }
    }
    // Leaving uses the same toggle as entering: ClickSkin flips isPanel1 and slides the main view
    // back.
    Handler(ui::MakeButton(&wardrobe->gameObject(), "SkinBackBt", "", {84, 84}, {300, 120}, "pet_back"), ref,
            [](CatPanel& p) { p.ClickSkin(); });

    // Today's tasks.
    GameObject* tasks = Overlay(content, "taskPanel", {640, 860}, panel->taskPanel);
    engine::Text* taskTitle = ui::MakeText(tasks, "Title", "Daily tasks", {500, 70}, {0, 370}, 44, kInk);
    translated.push_back(taskTitle);
    ui::MakeCloseButton(tasks, {640, 860}, [ref] {
        if (ref) ref->ClickTaskBack();
    })->gameObject().SetName("TaskBackBt");
    // Five rows centred from 240 down to -320, with gaps of 10. RefreShTasks passes each row its
    // position in taskItems as its task number, so they must be appended from top to bottom.
    for (int i = 0; i < 5; ++i) {
        GameObject* row = ui::MakeRect(tasks, "Task" + std::to_string(i), {580, 130}, {0, 240 - 140 * float(i)});
        ui::MakeImage(row, "Back", "pet_task_row", {580, 130});
        auto* item = row->AddComponent<TaskItem>();
        item->contentText = ui::MakeText(row, "contentText", "", {360, 44}, {-90, 30}, 28, kInk);
        item->contentText->SetBestFit(true);
        ui::MakeImage(row, "BarBack", "bar_back", {330, 34}, {-105, -24});
        engine::Image* bar = ui::MakeImage(row, "fillImg", "bar_fill", {318, 24}, {-105, -24});
        bar->SetFillMethod(engine::FillMethod::Horizontal);
        item->fillImg = bar;
        item->fillText = ui::MakeText(row, "fillText", "0/0", {300, 30}, {-105, -24}, 22);
        ui::MakeImage(row, "RewardIcon", "pet_food", {50, 50}, {110, 30})->SetRaycastTarget(false);
        item->rewardCount = ui::MakeText(row, "rewardCount", "x2", {70, 40}, {165, 30}, 28, kInk);
        const engine::Ref<TaskItem> itemRef = item;
        // The claim button, the waiting button and the done mark share one place in the row; the
        // item holds all three so that it can switch between them.
        engine::Button* claim = ui::MakeButton(row, "ClaimBt", "Claim", {150, 64}, {200, -26}, "button_orange");
        claim->AddListener([itemRef] {
            if (itemRef) itemRef->Click();
        });
        translated.push_back(ui::LabelOf(claim));
        item->claimButton = &claim->gameObject();
        engine::Button* no = ui::MakeButton(row, "noObj", "", {150, 64}, {200, -26}, "pet_task_wait");
        no->AddListener([itemRef] {
            if (itemRef) itemRef->ClickNo();
        });
        item->noObj = &no->gameObject();
        engine::Image* yes = ui::MakeImage(row, "yesObj", "pet_done", {70, 70}, {200, -26});
        yes->SetRaycastTarget(false);
        item->yesObj = &yes->gameObject();
        panel->taskItems.emplace_back(item);
    }

    // The two introductions.
    const struct {
        const char* name;
        const char* title;
        const char* text;
        std::function<void(CatPanel&)> ok;
        // Points at the panel member that the loop passes on to Overlay, so each introduction
        // lands in the field its click handlers use.
        engine::Ref<GameObject>* field;
    } intros[] = {{"taskPanel1", "Daily tasks",
                   "Play levels to finish your pet's tasks. Each finished task gives food to feed it.",
                   [](CatPanel& p) { p.ClickTask1Back(); }, &panel->taskPanel1},
                  {"skinPanel1", "Wardrobe", "Feed your pet to raise its level and unlock hats, scarves and clothes.",
                   [](CatPanel& p) { p.ClickSkin1Back(); }, &panel->skinPanel1}};
    for (const auto& intro : intros) {
        GameObject* dialog = Overlay(content, intro.name, {600, 440}, *intro.field);
        engine::Text* title = ui::MakeText(dialog, "Title", intro.title, {500, 70}, {0, 160}, 44, kInk);
        engine::Text* text = ui::MakeText(dialog, "About", intro.text, {520, 180}, {0, 30}, 30, kInk);
        // The introductions are too long for one line of 520.
        text->SetWrap(true);
        // OK closes the introduction and goes on to what the player first asked for, since both
        // handlers repeat the original click.
        engine::Button* ok = Handler(ui::MakeButton(dialog, "OK", "OK", {240, 90}, {0, -150}), ref, intro.ok);
        translated.insert(translated.end(), {title, text, ui::LabelOf(ok)});
    }

    // The name entry.
    GameObject* naming = Overlay(content, "namePanel", {600, 380}, panel->namePanel);
    engine::Text* nameTitle = ui::MakeText(naming, "Title", "Pet name", {500, 70}, {0, 130}, 44, kInk);
    ui::MakeImage(naming, "Field", "pet_field", {460, 80}, {0, 20});
    GameObject* fieldObj = ui::MakeRect(naming, "tMP", {440, 70}, {0, 20});
    // The text is made first because the input field needs it as the place to show what is typed.
    engine::Text* typed = ui::MakeText(fieldObj, "Text", "", {420, 60}, {}, 36, kInk);
    auto* input = fieldObj->AddComponent<engine::InputField>();
    input->SetTextComponent(typed);
    // Bounds the name at the entry; ClickNameDone stores the text without a length check of its
    // own.
    input->SetCharacterLimit(12);
    panel->tMP = input;
    engine::Button* done = Handler(ui::MakeButton(naming, "NameDoneBt", "Done", {240, 90}, {0, -120}), ref,
                                   [](CatPanel& p) { p.ClickNameDone(); });
    ui::MakeCloseButton(naming, {600, 380}, [ref] {
        if (ref) ref->ClickNameBack();
    })->gameObject().SetName("NameBackBt");
    translated.insert(translated.end(), {nameTitle, ui::LabelOf(done)});
    // Comes last, when the list holds the labels of the views and of the overlays alike.
    ui::Translate(root, translated);
}

} // namespace game
