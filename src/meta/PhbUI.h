#pragma once
// The world leaderboard on the map's town page: a stored table of 50 entries (a default one after a
// 3 s wait when none is stored), with the player inserted by pass level, or at the entry carrying the
// player's id, and otherwise shown in an extra row below the list.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class LevelScrollView;

// One row of the leaderboard.
class PhbItem : public engine::Component {
public:
    // Draws the row; i is the entry's index in the table (placeholder names are replaced by it).
    void Init(const std::string& num, const std::string& name, const std::string& level, bool isPlay, int i);

    engine::Ref<engine::Text> numText, nameText, levelText;
    engine::Ref<engine::Image> image;
};

class PhbUI : public engine::Component {
public:
    static inline engine::Ref<PhbUI> instance;
    static constexpr int kRows = 50;
    static constexpr float kRowHeight = 135;
    static constexpr float kListHeight = kRowHeight * kRows;  // 6750, the player in the list
    static constexpr float kListHeightWithPlayer = 6880;      // the player's extra row below it

    // One entry of the stored table.
    struct Entry {
        std::string id, name;
        int level = 0;
    };
    // The entries of a table text: pieces between "|", fields between "," (empty ones skipped); an
    // entry with fewer than three fields, or whose level is no decimal integer (or too large for one),
    // is skipped.
    static std::vector<Entry> Parse(const std::string& data);

    // Builds the list from the stored table (only the waiting overlay when none is stored).
    void Build();
    void ClickInPhb();
    void CloseWait();
    // Stores the default table.
    static void W();
    engine::Routine enumerator();

    // Builds the leaderboard in its place on the town page.
    static PhbUI* BuildIn(engine::GameObject& place, LevelScrollView& pager);

    engine::Ref<engine::RectTransform> contentRect;
    engine::Ref<engine::GameObject> waitPanel;
    engine::Ref<PhbItem> rowTemplate;
    std::vector<engine::Ref<PhbItem>> phbItems;
    engine::Ref<PhbItem> playItem;
    engine::RoutineHandle cor;

protected:
    void Start() override { Build(); }
    // The developer key P (with the debug switch on): the default table, marked as fetched.
    void Update() override;
};

// The name the player goes by on the leaderboard.
class PhbNamePanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "PhbNamePanel";

    void ClickSave();

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::InputField> tMP1;
};

} // namespace game
