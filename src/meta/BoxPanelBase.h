#pragma once
// What the three reward chests' panels share. A panel either tells how far its chest is from opening
// (the fill view) or shows the closed chest with its open button (the open view). Opening draws one
// prize for each of the chest's three places by weight, credits the three at once and lets them fly out
// of the chest one after the other; with a rewarded video ready the player may then watch one for a
// second draw.
#include <functional>
#include <string>
#include <vector>

#include "data/RewardControl.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

// One drawn prize: its reward kind, its amount and the title shown under it.
struct BoxPrize {
    int kind = 0;
    int count = 0;
    std::string title;
};

class BoxPanelBase : public MyUIBase {
public:
    // The reward object that flies out of a chest: "Img" its icon, "Text" its amount, "timeimg" and
    // "timetext" a timed reward's minutes, "title" its name, "par" and "par2" its sparkles.
    static constexpr const char* kRewardObjPath = "VelmoraImg/velmoraRewardObjStar";
    static constexpr int kPlaces = 3;

    void Show(const UIArgs& objs) override;
    void Close() override;
    virtual void Init() {}
    virtual void ClickOpenBox();
    virtual void ClickClaim();
    virtual void ClickOpenBox_Free();
    virtual void RewardRefreshData(bool isAdTwo);
    virtual void Reward(bool isAdTwo);

    // The box's advert was watched (the advert dispatch, through the panel's instance).
    void FreeReward();
    void ShowFillPanel();
    void ShowOpenPanel();
    // The end of a draw: the claim button after the first one while a video can be shown, else the
    // panel closes.
    void CloseButton();

    // The bundle of a draw, entry by entry as drawn: a kind drawn twice is two entries.
    static RewardControl Bundle(const std::vector<BoxPrize>& prizes);

    // The panel's advert key, as handed to the advert call.
    virtual std::string VideoKey() const = 0;

    // The reward object's template, and a chest panel's template on `root`: the dialog with its title
    // key, the chest of skeleton `chest`, the two views and the buttons, which call the handlers above.
    // Answers the dialog's content, the chest and the fill view's bar, and the texts to translate.
    struct Built {
        engine::GameObject* content;
        engine::SkeletonGraphic* chest;
        engine::Image* fill;  // the fill view's bar
        std::vector<engine::Text*> translated;
    };
    static void BuildRewardObjTemplate(engine::GameObject& root);
    static Built BuildPanel(engine::GameObject& root, BoxPanelBase& panel, const std::string& chest,
                            const std::string& title);
    static constexpr engine::Vec2 kSize{640, 980};
    // The template of a chest panel P whose fill view carries a message (`text`), a bar (`fill`) and
    // whose chest is its own (`sk`).
    template <class P>
    static void BuildMessagePanel(engine::GameObject& root, const std::string& chest, const std::string& title) {
        auto* panel = root.AddComponent<P>();
        Built built = BuildPanel(root, *panel, chest, title);
        panel->sk = built.chest;
        panel->fill = built.fill;
        panel->text = MakeMessage(*panel->panel1.Get());
        Translate(root, built.translated);
    }
    static engine::Text* MakeMessage(engine::GameObject& fillView);
    static void Translate(engine::GameObject& root, const std::vector<engine::Text*>& texts);

    // Set in the template.
    engine::Ref<engine::SkeletonGraphic> skeleton;  // empty: Show takes the chest it is handed
    engine::Ref<engine::GameObject> panel1, panel2, fillObj, btObj, claimBtObj, freeAdsObj, closeObj, boxFx;
    std::vector<engine::Ref<engine::GameObject>> poss;
    // State.
    std::vector<engine::Ref<engine::GameObject>> objs;  // the reward objects on the panel
    int openCount = 0;
    bool isOpenRewardIng = false;

protected:
    // Starts a draw of three prizes: credits them in this frame (so the chest's reset and its rewards
    // are stored together), then lets them fly out; the coins count up when the third one leaves.
    void StartDraw(const std::vector<BoxPrize>& prizes);
    // The draw could not be made (a table without a prize for a place): logged, the open button again
    // and the close button.
    void DrawFailed(const std::string& cause);
    // One prize for each place "1" to "3": `pick` draws a row key of a place by weight, `read` reads its
    // prize; a table error propagates.
    static std::vector<BoxPrize> Draw(const std::function<std::string(const std::string& pos)>& pick,
                                      const std::function<BoxPrize(const std::string& key)>& read);
    // Draws and starts the draw, or, when the table cannot give three prizes, DrawFailed.
    void DrawAndStart(const std::function<std::vector<BoxPrize>()>& draw);
    // The panel's part of closing, after the base part: the top bar's coin text, and the level start
    // panel when the map asked for it.
    void AfterClose();
    // The fill view's message: the translation of `key` with each "*" replaced by `value` in the
    // highlight colour.
    static std::string Message(const std::string& key, int value);
    // Whether the last Reward call drew its prizes.
    bool drawn = false;

private:
    engine::Routine GetRewardAnim(std::vector<BoxPrize> prizes);
    void BuildObj(int i, BoxPrize prize, bool last);
    void DestroyObjs();
    engine::Routine ShrinkAndDropChest();
};

} // namespace game
