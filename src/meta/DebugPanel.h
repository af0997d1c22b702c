#pragma once
// The developer panel, opened from the board's debug bar: one number field and a button for each
// tool: the debug bar's switch, the pass level, coins, stars, box and key counts, lives, the piggy
// bank, pet food, the gift offers, the phone's adverts and rating requests, and erasing every stored
// value.
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/InputField.h"
#include "shell/MyUIBase.h"

namespace game {

class DebugPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "DebugPanel";
    // The wait before the first rating request of clickhaop1.
    static constexpr float kRatingDelay = 2.0f;

    engine::Ref<engine::InputField> inputField;

    void Show(const UIArgs& objs) override;
    // Closing cancels a rating request still waiting.
    void Close() override;

    // ---- the buttons
    void clickdebugshow1();
    void clikdebugide1();
    void Setbr();
    void setNoBr();
    void clickaddnewstart();
    // The field's number as the pass level (1 or more), then the map through the loading screen.
    void ClickOpenLevel();
    // The field's number added to the coins.
    void ClickAddGB();
    void Clear();
    void AddKeyCount();
    void OpenKey();
    void AddStarCount();
    void clickvideo();
    void clickIns();
    void clickadmob();
    void clickhaop1();
    void clickhaop2();
    void clickLover1();
    void ClickHot1();
    void ClickHot2();
    void ClickJingZhu();
    void ClickCatFood();

    // The field's text as a whole decimal number that fits 32 bits ("-5", "120"); none for anything
    // else ("", "12a", "1e3", "99999999999").
    static std::optional<int> Number(const std::string& text);

    static void BuildTemplate(engine::GameObject& root);

private:
    engine::Routine haop1();
    std::optional<int> InputNumber() const;

    engine::RoutineHandle haop1Routine;
};

} // namespace game
