#pragma once
// The pet panel of the map: the pet's name, level and food, its figure to feed and play with, today's
// five tasks (claimed for 2 food each) and the wardrobe of hats, scarves and clothes that unlock by pet
// level. Its figure is a world figure drawn in the panel's canvas.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class MySkin;
class SkinItem;
class TaskItem;

class CatPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "CatPanel";
    static constexpr int kTopLevel = 50;
    static constexpr int kTopLevelValue = 24500;  // experience from which the pet is at the top level

    // The pet's level for an experience value, and the points within it out of the level's span (the
    // top level: 0 of 1000, an empty bar).
    struct Growth {
        int level = 1;
        int points = 0;
        int span = 20;
        float fill = 0;
    };
    static Growth GrowthOf(int experience);

    void Show(const UIArgs& objs) override;

    // Buttons.
    void ClickTask();
    void ClickTaskBack();
    void ClickTask1Back();
    void ClickSkin();
    void ClickSkin1Back();
    void ClickName();
    void ClickNameBack();
    void ClickNameDone();
    void ClickFood();
    void ClickPlay(int j);
    void ClickSkinType(int type);
    void ClickBack();
    void ClickSkinItem(int type, int index);

    void RefreShFood();
    void RefreShCatLevel();
    void RefreShSkinItem();
    void RefreShTasks();
    void PanelAnim(bool o);
    void shipei();

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::RectTransform> panel1, panel2;
    engine::Ref<engine::GameObject> taskPanel, taskPanel1, skinPanel1, namePanel;
    engine::Ref<engine::InputField> tMP;
    engine::Ref<engine::Text> catNameText, foodText, levelText, levelFillText;
    engine::Ref<engine::Image> fillImg;
    std::vector<engine::Ref<TaskItem>> taskItems;
    std::vector<engine::Ref<SkinItem>> skinItems1, skinItems2, skinItems3;  // hats, clothes, scarves
    std::vector<engine::Ref<engine::Image>> skinTypeImgs;
    std::vector<engine::Ref<engine::GameObject>> skinTypePanels;
    engine::SpriteRef skinTypeSprites_select, skinTypeSprites_no;
    engine::Ref<engine::Image> bgimg;
    engine::Ref<engine::Animator> addfoodani;
    engine::Ref<MySkin> mySkin;
    int level = 1;
    bool isPanel1 = true;

    static constexpr float kViewShownY = 176, kViewHiddenY = -210;

protected:
    // The developer keys while the panel is up: A food + 220, C the figure cleared, D and E clothes.
    void Update() override;
};

} // namespace game
