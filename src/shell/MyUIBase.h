#pragma once
// Base of every panel: shown and hidden by the panel root, with the scale-in and slide-out animations.
// A panel class names itself with `static constexpr const char* kUIName` (its class name, which is also
// the name of its template, store key and object) and builds its template in `BuildTemplate`.
#include <any>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Routine.h"

namespace game {

// The panel layers of the root, in the order of its layer parents.
enum class MyUILayer { _meun = 0, _nor = 1, _Multiple = 2, _Mul = 3 };

// Arguments handed to a panel when it opens (the callers' object array).
using UIArgs = std::vector<std::any>;

class MyUIBase : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::Image> bg;                // may be absent
    engine::Ref<engine::RectTransform> rect;      // the content that scales in and slides out
    MyUILayer myUILayer = MyUILayer::_nor;
    bool canEesClose = true;                      // false: the back key leaves the panel alone
    // State.
    bool isOpenIng = false;
    // From Close until the root hides it: its widgets take no clicks (its backdrop still takes the
    // pointer), and a second Close does nothing.
    bool isClosing() const { return closing_; }

    virtual void Open(const UIArgs& objs);
    virtual void Show(const UIArgs& objs);
    virtual void ResetUI() {}
    virtual engine::Routine ShowAnim();
    virtual void Hide();
    virtual void Des();
    virtual void Close();
    virtual engine::Routine HideAnim();
    virtual void BgAnim();
    virtual void Click() {}
    virtual void LastClose() {}

protected:
    // Bad arguments: logs the panel's name and the cause, and the panel stays closed.
    void Refuse(const std::string& cause);

private:
    void SetInteractable(bool on);
    bool closing_ = false;
};

} // namespace game
