#pragma once
// The language panel: one item per display language, a mark on the selection, and a save button that
// stores the choice and rebuilds every panel in the new language.
#include <vector>

#include "data/DataLangaugeType.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class LanguagePanel;

// One language of the panel's list; tapping it selects that language.
class LanguageItem : public engine::Component {
public:
    engine::Ref<LanguagePanel> languageUI;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> game;  // the selection mark
    DataLangaugeType type = DataLangaugeType::English;

    static constexpr const char* kTemplatePath = "prynd/LanguageItem";

    void Init(DataLangaugeType type, LanguagePanel* languageUI, const std::string& str);
    void SelectClick();
    void ClearClick();
    void OnTap();

    // The item template (a label, a mark, a tap target), registered at kTemplatePath.
    static void BuildTemplate(engine::GameObject& root);
};

class LanguagePanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "LanguagePanel";

    engine::Ref<LanguageItem> languageItem;  // the item template
    std::vector<engine::Ref<LanguageItem>> languageItems;
    engine::Ref<engine::RectTransform> contenc;
    engine::Ref<LanguageItem> lastItem;
    DataLangaugeType type = DataLangaugeType::English;
    engine::Ref<engine::GameObject> noSaveObj;

    void Open(const UIArgs& objs) override;
    void Show(const UIArgs& objs) override;
    void Click(LanguageItem* item, DataLangaugeType type);
    void SaveClick();

    static void BuildTemplate(engine::GameObject& root);

private:
    void RefreshNoSave();
};

// Translates the texts of its object: their first texts are keys of the language table.
class languagetext : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<std::string> str;

    void RefreshText();

protected:
    void Start() override;
};

} // namespace game
