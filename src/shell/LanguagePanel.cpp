/*
 * Builds a scrolling list of languages, tracks a tentative selection, and on save stores it and
 * loads a scene. Open creates the items first, then the base class's Open leads to Show, which
 * labels them and marks the current language. A tap goes from the item's button through OnTap to
 * the panel's Click, which changes the panel's own type but not the language table; SaveClick
 * writes the table. languagetext keeps the original texts as keys, so they can be translated again
 * after a change.
 */
#include "shell/LanguagePanel.h"

#include "data/DataMathLangauge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/io/Resources.h"
#include "platform/ui/ScrollRect.h"
#include "platform/core/Templates.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
DataLangaugeType CurrentLanguage() { return DataMathLangauge::Instance().languageKey; }
constexpr float kItemHeight = 118;
} // namespace

// ---- Items

void LanguageItem::Init(DataLangaugeType t, LanguagePanel* panel, const std::string& label) {
    languageUI = panel;
    type = t;
    if (text) text->SetText(label);
}

void LanguageItem::SelectClick() {
    if (game) game->SetActive(true);
}

void LanguageItem::ClearClick() {
    if (game) game->SetActive(false);
}

void LanguageItem::OnTap() {
    if (languageUI) languageUI->Click(this, type);
}

void LanguageItem::BuildTemplate(engine::GameObject& root) {
    auto& rt = engine::RectTransform::Ensure(root);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1});
    // The item is 8 units lower than the row step: rows start 118 apart and are 110 high, which
    // leaves a gap of 8.
    rt.SetSizeDelta({0, kItemHeight - 8});
    root.AddComponent<engine::Image>()->SetColor(engine::Color(1, 0.95f, 0.85f, 1));
    auto* button = root.AddComponent<engine::Button>();
    auto* item = root.AddComponent<LanguageItem>();
    item->text = ui::MakeText(&root, "Label", "", {560, 80}, {-40, 0}, 40, engine::Color(0.3f, 0.15f, 0.1f, 1));
    item->game = &ui::MakeImage(&root, "Mark", "", {48, 48}, {250, 0})->gameObject();
    // The listener holds a Ref rather than the raw pointer, so it can test that the item still
    // exists when the tap comes.
    engine::Ref<LanguageItem> ref = item;
    button->AddListener([ref] {
        if (ref) ref->OnTap();
    });
}

// ---- The panel

void LanguagePanel::Open(const UIArgs& objs) {
    if (languageItem) {
        // The template sits in the list itself, so it is switched off to leave only the copies
        // visible.
        languageItem->gameObject().SetActive(false);
        for (int k = int(DataLangaugeType::English); k <= int(DataLangaugeType::Italian); ++k) {
            engine::GameObject* copy =
                engine::Templates::Instantiate(LanguageItem::kTemplatePath, contenc ? &contenc->gameObject() : nullptr);
            auto* item = copy ? copy->GetComponent<LanguageItem>() : nullptr;
            if (!item) continue;
            // Rows run down from the top edge: k = 1 gives y = 0 and k = 3 gives y = -236.
            engine::RectTransform::Ensure(*copy).SetAnchoredPosition({0, -kItemHeight * float(k - 1)});
            copy->SetActive(true);
            languageItems.emplace_back(item);
            item->ClearClick();
        }
    }
    if (contenc) {
        engine::Vec2 size = contenc->sizeDelta();
        // Only the height changes. Ten items would give 1180, more than the 720 of the viewport,
        // so the list would scroll.
        contenc->SetSizeDelta({size.x, kItemHeight * float(languageItems.size())});
    }
    // Comes last because the base Open calls Show, which walks the items made above.
    MyUIBase::Open(objs);
}

void LanguagePanel::Show(const UIArgs& objs) {
    // The base returns early when the panel is already open, but the lines below still run, so the
    // selection goes back to the current language.
    MyUIBase::Show(objs);
    auto& table = DataMathLangauge::Instance();
    const DataLangaugeType current = CurrentLanguage();
    for (size_t k = 0; k < languageItems.size(); ++k) {
        LanguageItem* item = languageItems[k].TryGet();
        if (!item) continue;
        // Languages count from 1 and the vector from 0, so item 0 is language 1.
        auto column = DataLangaugeType(int(k) + 1);
        // Each label is looked up in the item's own language, not in the current one.
        item->Init(column, this, table.GetKeyAndType("L_Name", column));
        if (column == current) {
            item->SelectClick();
            // Remembered so that the first Click can take the mark off this item.
            lastItem = item;
            type = column;
        } else {
            item->ClearClick();
        }
    }
    RefreshNoSave();
}

void LanguagePanel::Click(LanguageItem* item, DataLangaugeType t) {
    // The old mark goes before the new one is set, so tapping the selected item again leaves it
    // marked.
    if (lastItem) lastItem->ClearClick();
    lastItem = item;
    item->SelectClick();
    type = t;
    RefreshNoSave();
}

void LanguagePanel::RefreshNoSave() {
    if (noSaveObj) noSaveObj->SetActive(type == CurrentLanguage());
}

void LanguagePanel::SaveClick() {
    // Must precede RefreshText, which looks texts up without naming a language.
    DataMathLangauge::Instance().SetLanguageKey(type);
    if (noSaveObj) noSaveObj->SetActive(true);
    if (auto* lt = gameObject().GetComponent<languagetext>()) lt->RefreshText();
    // Close only starts the hiding routine, which waits before it finishes; the lines below run at
    // once.
    Close();
    MyUiManager::gameUIPool().clear();
    MyUiManager::_meun().Clear();
    MyUiManager::_1().Clear();
    MyUiManager::_2().Clear();
    MyUiManager::_3().clear();
    if (MyUiManager::action) engine::GameObject::Destroy(&MyUiManager::action->gameObject());
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
}

void LanguagePanel::BuildTemplate(engine::GameObject& root) {
    auto& rootRect = engine::RectTransform::Ensure(root);
    rootRect.StretchToParent();
    auto* panel = root.AddComponent<LanguagePanel>();
    engine::GameObject* content = ui::MakeDialog(root, *panel, {640, 1000}).content;  // the map stays visible, dimmed
    auto* title = ui::MakeText(content, "Title", "Language", {560, 80}, {0, 430}, 52, ui::kPanelInk);

    engine::GameObject* view = ui::MakeRect(content, "Viewport", {600, 720}, {0, 20});
    view->AddComponent<engine::Mask>();
    view->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0.05f));
    engine::GameObject* list = engine::GameObject::Create("Content", view);
    auto& listRect = engine::RectTransform::Ensure(*list);
    // Full width, with anchors and pivot at the top edge, so the height set in Open extends the
    // list downwards.
    listRect.SetAnchors({0, 1}, {1, 1});
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, 0});
    panel->contenc = &listRect;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(&listRect);
    scroll->SetHorizontal(false);

    // The item template, copied once per language when the panel first opens.
    engine::GameObject* itemTemplate = engine::Templates::Instantiate(LanguageItem::kTemplatePath, list);
    panel->languageItem = itemTemplate ? itemTemplate->GetComponent<LanguageItem>() : nullptr;

    auto* save = ui::MakeButton(content, "Save", "Save", {260, 96}, {-150, -420});
    engine::Ref<LanguagePanel> ref = panel;
    save->AddListener([ref] {
        if (ref) ref->SaveClick();
    });
    auto* close = ui::MakeButton(content, "Close", "X", {90, 90}, {270, 440});
    close->AddListener([ref] {
        if (ref) ref->Close();
    });
    // Shown while the selection is already the current language.
    auto* same = ui::MakeImage(content, "NoSave", "", {260, 96}, {-150, -420}, engine::Color(0.5f, 0.5f, 0.5f, 0.7f));
    // It has the size and position of the save button and is created after it, so it covers that
    // button while active.
    panel->noSaveObj = &same->gameObject();

    // The title and the save label are keys of the language table.
    auto* lt = root.AddComponent<languagetext>();
    lt->texts = {title, save->gameObject().GetComponentInChildren<engine::Text>()};
}

// ---- Translated texts

void languagetext::Start() {
    // An unset text keeps an empty key, so str and texts stay matched by index.
    str.assign(texts.size(), "");
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) str[i] = texts[i]->text();
    RefreshText();
}

void languagetext::RefreshText() {
    auto& table = DataMathLangauge::Instance();
    // Before Start has run str is empty, so a call then changes nothing.
    for (size_t i = 0; i < texts.size() && i < str.size(); ++i) {
        if (!texts[i]) continue;
        // The lookup uses the stored key, not the text now shown, which may already be a
        // translation. An empty result leaves the shown text alone.
        std::string translated = table.GetKeyAndType(str[i]);
        if (!translated.empty()) texts[i]->SetText(translated);
    }
}

} // namespace game
