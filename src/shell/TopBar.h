#pragma once
// The top bar with the player's coins and lives, as the board and the panels below the meta-game reach
// it: the meta-game's bar (the panel "TopUIPanel") installs itself when it first shows; until then
// there is none. Opened by its class name where none is yet.
namespace game {

class TopBar {
public:
    static constexpr const char* kUIName = "TopUIPanel";

    virtual ~TopBar() = default;

    // The bar, or none before it first showed (or after it is gone).
    static TopBar* Current();
    static void Install(TopBar* bar);

    // Shown in its order under the panels, hidden, shown above the open panels, back to its order.
    virtual void ShowTop() = 0;
    virtual void HideTop() = 0;
    virtual void ShowTop_H() = 0;
    virtual void ClearTop_defsortingOrder() = 0;
    // The coin text: the balance at once, or counted to it over f seconds.
    virtual void Refresh() = 0;
    virtual void RefreshAnim(float f) = 0;
};

} // namespace game
