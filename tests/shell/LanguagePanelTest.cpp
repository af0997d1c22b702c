// The language panel's selection and save, and translated texts.
#include "shell/ShellFixture.h"

#include "data/DataMathLangauge.h"
#include "platform/core/SceneManager.h"
#include "shell/LanguagePanel.h"
#include "shell/Transition.h"

using namespace game;

namespace {
class LanguagePanelTest : public shelltest::ShellTest {
protected:
    // The order matters here: the map scene has to be entered before a panel can open on its UI
    // root, and English is made current before the panel opens, because the tests expect the mark
    // on English and English labels from the first show.
    void SetUp() override {
        ShellTest::SetUp();
        Enter("velmoraditu");
        DataMathLangauge::Instance().SetLanguageKey(DataLangaugeType::English);
        panel = MyUiManager::OpenUI<LanguagePanel>();
        game.RunFor(0.5f);
    }
    // The language values start at 1 and the list at 0, so value 1 is found at index 0 and value
    // 12 at index 11. The index isn't checked, so the list must already be filled.
    LanguageItem* Item(DataLangaugeType t) { return panel->languageItems[size_t(int(t) - 1)].Get(); }
    // Reads the active flag of the item's own mark object and not its state in the hierarchy, so
    // the answer doesn't depend on whether the panel is shown.
    bool Marked(DataLangaugeType t) { return Item(t)->game->activeSelf(); }
    LanguagePanel* panel = nullptr;
};
} // namespace

TEST_F(LanguagePanelTest, TwelveItemsAndTheMarkFollowsTheTaps) {
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->languageItems.size(), 12u);
    EXPECT_EQ(panel->contenc->sizeDelta().y, 1416);
    EXPECT_TRUE(Marked(DataLangaugeType::English));
    // noSaveObj is active while the selected language equals the stored one: it goes off when
    // French is tapped and comes back when English is tapped again, though nothing was saved in
    // between.
    EXPECT_TRUE(panel->noSaveObj->activeSelf());

    Item(DataLangaugeType::French)->OnTap();
    EXPECT_TRUE(Marked(DataLangaugeType::French));
    EXPECT_FALSE(Marked(DataLangaugeType::English));
    EXPECT_FALSE(panel->noSaveObj->activeSelf());

    Item(DataLangaugeType::English)->OnTap();
    EXPECT_TRUE(panel->noSaveObj->activeSelf());
    // An item shows its name in its own language. The lookup therefore names Deutsch, although
    // English is current.
    EXPECT_EQ(Item(DataLangaugeType::Deutsch)->text->text(),
              DataMathLangauge::Instance().GetKeyAndType("L_Name", DataLangaugeType::Deutsch));
}

TEST_F(LanguagePanelTest, AnUnsavedSelectionIsDroppedOnTheNextShow) {
    // The tap changes the selection without SaveClick, so the stored language is still English
    // when the panel opens again.
    Item(DataLangaugeType::Korean)->OnTap();
    panel->Close();
    game.RunFor(0.5f);
    // The result isn't kept: Marked goes on reading through the pointer from SetUp, which relies
    // on the closed panel being stored and shown again.
    MyUiManager::OpenUI<LanguagePanel>();
    EXPECT_TRUE(Marked(DataLangaugeType::English));
    EXPECT_FALSE(Marked(DataLangaugeType::Korean));
}

TEST_F(LanguagePanelTest, SavingStoresRebuildsTheRootAndEntersTheMap) {
    // A Ref turns false once its object is destroyed, so this copy can prove that the old root is
    // gone even after MyUiManager::action refers to the new one.
    engine::Ref<MyUiManager> oldRoot = MyUiManager::action;
    Item(DataLangaugeType::Japanese)->OnTap();
    panel->SaveClick();
    // No frame has run since SaveClick, so storing the language and emptying the pool must happen
    // inside the call. The new root and the scene change get two seconds.
    EXPECT_EQ(DataMathLangauge::Instance().languageKey, DataLangaugeType::Japanese);
    EXPECT_TRUE(MyUiManager::gameUIPool().empty());
    game.RunFor(2.0f);
    EXPECT_FALSE(oldRoot);
    ASSERT_TRUE(MyUiManager::action);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "velmoraditu");
    // The new root starts without the panel. The pointer from SetUp belongs to the old root and
    // must not be used after this run.
    EXPECT_EQ(MyUiManager::GetUI("LanguagePanel"), nullptr);
}

TEST_F(LanguagePanelTest, SavingTheCurrentLanguageStillRebuilds) {
    engine::Ref<MyUiManager> oldRoot = MyUiManager::action;
    // Saved without a tap, so the selection still equals the stored language.
    panel->SaveClick();
    game.RunFor(2.0f);
    EXPECT_FALSE(oldRoot);
    EXPECT_TRUE(MyUiManager::action);
}

TEST_F(LanguagePanelTest, TranslatedTextsKeepTheirTextWhenThereIsNoTranslation) {
    DataMathLangauge::Instance().SetLanguageKey(DataLangaugeType::French);
    auto* g = engine::GameObject::Create("Texts");
    engine::RectTransform::Ensure(*g);
    auto* known = g->AddComponent<engine::Text>();
    known->SetText("L_Name");
    auto* unknownHolder = engine::GameObject::Create("Unknown", g);
    auto* unknown = unknownHolder->AddComponent<engine::Text>();
    unknown->SetText("no such key");
    auto* lt = g->AddComponent<languagetext>();
    // The list is set before the first frame runs, since the texts are expected to be translated
    // after that one frame. The null entry must be skipped without moving the others.
    lt->texts = {known, nullptr, unknown};
    game.RunFrames(1);
    EXPECT_EQ(known->text(), DataMathLangauge::Instance().GetKeyAndType("L_Name"));
    EXPECT_EQ(unknown->text(), "no such key");
    // str keeps the original text of each entry as its key, at the same index, with an empty
    // string for the null entry.
    EXPECT_EQ(lt->str, (std::vector<std::string>{"L_Name", "", "no such key"}));
}

TEST_F(LanguagePanelTest, ItemsAreCopiesOfTheItemTemplateUnderTheList) {
    ASSERT_TRUE(panel->languageItem);
    // The template stays inactive in the panel, while the copies made from it must be active.
    EXPECT_FALSE(panel->languageItem->gameObject().activeSelf());
    for (auto& ref : panel->languageItems) {
        LanguageItem* item = ref.Get();
        EXPECT_EQ(item->gameObject().parent(), &panel->contenc->gameObject());
        EXPECT_NE(item, panel->languageItem.Get());
        EXPECT_TRUE(item->gameObject().activeSelf());
        ASSERT_TRUE(item->text);
        EXPECT_FALSE(item->text->text().empty());
    }
}

// The panel's own title and save label follow the language: when shown in one, and at once on saving.
TEST_F(LanguagePanelTest, TitleAndSaveLabelAreInTheCurrentLanguage) {
    auto texts = [](LanguagePanel* p) {
        auto* lt = p->gameObject().GetComponent<languagetext>();
        std::vector<std::string> out;
        for (auto& t : lt->texts) out.push_back(t ? t->text() : "<none>");
        return out;
    };
    EXPECT_EQ(texts(panel), (std::vector<std::string>{"Language", "Save"}));
    Item(DataLangaugeType::Deutsch)->OnTap();
    panel->SaveClick();
    EXPECT_EQ(texts(panel), (std::vector<std::string>{"Sprache", "Speichern"}));  // before it closes
    game.RunFor(2.0f);
    auto* again = MyUiManager::OpenUI<LanguagePanel>();
    // The labels of a newly opened panel are compared after one frame, whereas those of the saved
    // panel had to change within SaveClick itself.
    game.RunFrames(1);
    EXPECT_EQ(texts(again), (std::vector<std::string>{"Sprache", "Speichern"}));
    // Goes through the twelve language values from 1, as Item does, so a language added to the
    // table without these two keys is noticed here.
    for (int c = 1; c <= 12; ++c)
        for (const char* key : {"Language", "Save"})
            EXPECT_NE(DataMathLangauge::Instance().GetKeyAndType(key, DataLangaugeType(c)), "") << key << " in " << c;
}
