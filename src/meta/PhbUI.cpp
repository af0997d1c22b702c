#include "meta/PhbUI.h"

#include <charconv>

#include "bridge/velmorasdk.h"
#include "data/UserData.h"
#include "meta/LevelScrollView.h"
#include "meta/NestedScrollRect.h"
#include "meta/PhbDefaults.h"
#include "platform/core/Input.h"
#include "platform/core/Statics.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("PhbUI", [] { PhbUI::instance.Reset(); });

const engine::Color kPlayerRow(1, 0.74f, 0.42f, 1);

std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The i-th of the given names, "" past the list.
std::string GivenName(int i) {
    const std::vector<std::string> names = Pieces(PhbDefaults::kGivenNames, ',');
    return i >= 0 && i < int(names.size()) ? names[size_t(i)] : "";
}

// A row of the list: rank, name and level over a background, 135 units under the row above it.
PhbItem* MakeRow(engine::GameObject* parent, const std::string& name, int index) {
    engine::Image* back = ui::MakeImage(parent, name, "phb_row", {620, 124});
    auto& rt = engine::RectTransform::Ensure(back->gameObject());
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetAnchoredPosition({0, -PhbUI::kRowHeight * (float(index) + 0.5f)});
    auto* row = back->gameObject().AddComponent<PhbItem>();
    row->image = back;
    row->numText = ui::MakeText(&back->gameObject(), "numText", "", {100, 60}, {-240, 0}, 36, ui::kPanelInk);
    row->nameText = ui::MakeText(&back->gameObject(), "nameText", "", {300, 60}, {-30, 0}, 34, ui::kPanelInk);
    row->nameText->SetBestFit(true);
    row->levelText = ui::MakeText(&back->gameObject(), "levelText", "", {150, 60}, {215, 0}, 34, ui::kPanelInk);
    return row;
}
} // namespace

// Rows

void PhbItem::Init(const std::string& num, const std::string& name, const std::string& level, bool isPlay, int i) {
    gameObject().SetActive(true);
    if (levelText) levelText->SetText(level);
    if (numText) numText->SetText(num);
    std::string shown = name;
    if (!isPlay && name == PhbDefaults::kPlaceholderName && i < 50) shown = GivenName(i);
    if (nameText) nameText->SetText(shown);
    if (image) image->SetColor(isPlay ? kPlayerRow : engine::Color::White());
}

// The table

std::vector<PhbUI::Entry> PhbUI::Parse(const std::string& data) {
    std::vector<Entry> entries;
    for (const std::string& piece : Pieces(data, '|')) {
        const std::vector<std::string> fields = Pieces(piece, ',');
        if (fields.size() < 3) continue;
        const std::string& level = fields[2];
        int value = 0;
        const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), value);
        if (error != std::errc() || end != level.data() + level.size()) continue;
        entries.push_back({fields[0], fields[1], value});
    }
    return entries;
}

void PhbUI::Build() {
    CloseWait();
    instance = this;
    const std::string data = UserData::DB_PhbWorldData();
    if (data.empty()) {
        if (waitPanel) waitPanel->SetActive(true);
        return;
    }
    std::vector<Entry> entries = Parse(data);
    if (velmorasdk::CurrentPlatform() == velmorasdk::Platform::IPhone)
        for (Entry& e : entries) e.level = 10000 - e.level;
    while (contentRect && int(phbItems.size()) < kRows)
        phbItems.emplace_back(MakeRow(&contentRect->gameObject(), "PhbItem" + std::to_string(phbItems.size()), int(phbItems.size())));

    const std::string playerId = velmorasdk::Ensure().useriddb;
    const int pass = UserData::DB_PassLevel();
    bool placed = false;
    for (int r = 0; r < int(phbItems.size()) && r < int(entries.size()); ++r) {
        PhbItem* row = phbItems[size_t(r)].TryGet();
        if (!row) continue;
        const std::string rank = std::to_string(r + 1);
        if (placed) {
            const Entry& e = entries[size_t(r - 1)];
            row->Init(rank, e.name, std::to_string(e.level), false, r - 1);
        } else if ((!playerId.empty() && entries[size_t(r)].id == playerId) || entries[size_t(r)].level < pass) {
            row->Init(rank, UserData::DB_PhbName(), std::to_string(pass), true, r);
            placed = true;
        } else {
            const Entry& e = entries[size_t(r)];
            row->Init(rank, e.name, std::to_string(e.level), false, r);
        }
    }
    if (playItem) playItem->gameObject().SetActive(!placed);
    if (!placed && playItem) playItem->Init("...", UserData::DB_PhbName(), std::to_string(pass), false, 1000);
    if (contentRect)
        contentRect->SetSizeDelta({contentRect->sizeDelta().x, placed ? kListHeight : kListHeightWithPlayer});
}

void PhbUI::ClickInPhb() {
    if (UserData::DB_PhbName().empty()) MyUiManager::OpenUI<PhbNamePanel>();
    if (!UserData::DB_PhbWorldData().empty()) {
        Build();
        return;
    }
    if (waitPanel) waitPanel->SetActive(true);
    cor.Stop();
    cor = StartRoutine(enumerator());
}

void PhbUI::CloseWait() {
    if (waitPanel) waitPanel->SetActive(false);
}

void PhbUI::W() { UserData::DB_PhbWorldData(PhbDefaults::kDefaultTable); }

engine::Routine PhbUI::enumerator() {
    co_await engine::WaitSeconds(3);
    if (!UserData::DB_PhbWorldData().empty()) {
        CloseWait();
        Build();
        co_return;
    }
    W();
    while (true) {
        CloseWait();
        Build();
        if (UserData::DB_PHB_GetDownData()) co_return;
        co_await engine::WaitSeconds(3);
    }
}

void PhbUI::Update() {
    if (!engine::Input::KeyDown("p") || !velmorasdk::getDebug()) return;
    W();
    UserData::DB_PHB_GetDownData(true);
}

PhbUI* PhbUI::BuildIn(engine::GameObject& place, LevelScrollView& pager) {
    const engine::Vec2 size = engine::RectTransform::Ensure(place).sizeDelta();
    ui::MakeImage(&place, "Board", "phb_board", size)->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(&place, "Title", "World ranking", {420, 56}, {0, size.y / 2 - 34}, 36);
    title->SetBestFit(true);
    ui::Translate(place, {title});

    // The list: a vertical scroll view whose drags' start also reaches the pager.
    const engine::Vec2 listSize{size.x - 30, size.y - 90};
    engine::Image* view = ui::MakeImage(&place, "PhbList", "", listSize, {0, -30}, engine::Color(1, 1, 1, 0.01f));
    view->gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* nested = view->gameObject().AddComponent<NestedScrollRect>();
    nested->anotherScrollRect = pager.scrollRect;
    nested->anotherLevelScrollView = &pager;
    engine::GameObject* content = ui::MakeRect(&view->gameObject(), "Content", {listSize.x, kListHeight});
    auto& crt = engine::RectTransform::Ensure(*content);
    crt.SetAnchors({0.5f, 1}, {0.5f, 1});
    crt.SetPivot({0.5f, 1});
    crt.SetAnchoredPosition({0, 0});
    scroll->SetContent(&crt);

    auto* phb = place.AddComponent<PhbUI>();
    phb->contentRect = &crt;
    phb->rowTemplate = MakeRow(content, "PhbItem0", 0);
    phb->rowTemplate->gameObject().SetActive(false);
    phb->phbItems.emplace_back(phb->rowTemplate.Get());
    phb->playItem = MakeRow(content, "playItem", kRows);
    phb->playItem->gameObject().SetActive(false);

    engine::Image* wait = ui::MakeImage(&place, "waitPanel", "", listSize, {0, -30}, engine::Color(0.2f, 0.1f, 0.25f, 0.75f));
    ui::MakeImage(&wait->gameObject(), "Spinner", "phb_wait", {110, 110}, {0, 40})->SetRaycastTarget(false);
    engine::Text* loading = ui::MakeText(&wait->gameObject(), "Loading", "Loading...", {400, 56}, {0, -50}, 34);
    ui::Translate(wait->gameObject(), {loading});
    wait->gameObject().SetActive(false);
    phb->waitPanel = &wait->gameObject();
    return phb;
}

// The name panel

void PhbNamePanel::ClickSave() {
    AudioManage::Bt();
    if (!tMP1 || tMP1->text().empty()) return;
    UserData::DB_PhbName(tMP1->text());
    Close();
}

void PhbNamePanel::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{600, 420};
    const auto [panel, content] = ui::MakeDialogPanel<PhbNamePanel>(root, kSize);
    const engine::Ref<PhbNamePanel> ref = panel;
    engine::Text* title = ui::MakeRibbonTitle(content, kSize, "Your name");
    ui::MakeImage(content, "Field", "pet_field", {460, 80}, {0, 30});
    engine::GameObject* fieldObj = ui::MakeRect(content, "tMP1", {440, 70}, {0, 30});
    engine::Text* typed = ui::MakeText(fieldObj, "Text", "", {420, 60}, {}, 36, ui::kPanelInk);
    auto* input = fieldObj->AddComponent<engine::InputField>();
    input->SetTextComponent(typed);
    input->SetCharacterLimit(16);
    panel->tMP1 = input;
    engine::Button* save = ui::MakeButton(content, "SaveBt", "Save", {240, 90}, {0, -110});
    save->AddListener([ref] {
        if (ref) ref->ClickSave();
    });
    ui::MakePanelCloseButton(content, kSize, *panel);
    ui::Translate(root, {title, ui::LabelOf(save)});
}

} // namespace game
