/*
 * Runs the life of a panel: Open leads to Show, which activates and animates it, and Close plays
 * the way out before handing the panel to MyUiManager. Two flags guard the cycle: isOpenIng blocks
 * a second Show and closing_ a second Close. Hide clears both, so a panel must pass through it
 * before it can be shown again.
 */
#include "shell/MyUIBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

// ---- Showing

void MyUIBase::Open(const UIArgs& objs) { Show(objs); }

void MyUIBase::Show(const UIArgs& objs) {
    if (isOpenIng) return;
    isOpenIng = true;
    if (rect) rect->gameObject().SetActive(true);
    gameObject().SetActive(true);
    // Moves the panel behind its siblings in order, which draws it on top of them.
    gameObject().SetAsLastSibling();
    BgAnim();
    StartRoutine(ShowAnim());
}

void MyUIBase::BgAnim() {
    if (!bg) return;
    // Starts from transparent, so the fade to full alpha is visible even if the background was
    // opaque before.
    bg->SetColor(bg->color().WithAlpha(0));
    engine::Tweens::ColorAlpha(bg.Get(), 1, 0.3f);
}

engine::Routine MyUIBase::ShowAnim() {
    if (rect) {
        engine::GameObject* content = &rect->gameObject();
        // Brings the content back to the centre, since HideAnim leaves it far below the screen.
        content->transform().SetLocalPosition({0, 0, 0});
        engine::Ref<engine::GameObject> c = content;
        // A small bounce of 0.24 seconds in three chained steps. Each callback tests the Ref, as
        // the content may be gone by then. The routine itself does not wait for the bounce.
        engine::Tweens::Scale(content, 1.005f, 0.1f).OnComplete([c] {
            if (!c) return;
            engine::Tweens::Scale(c.Get(), 0.995f, 0.08f).OnComplete([c] {
                if (c) engine::Tweens::Scale(c.Get(), 1.0f, 0.06f);
            });
        });
    }
    co_await engine::WaitForEndOfFrame();
}

// ---- Closing

void MyUIBase::Close() {
    if (!gameObject().activeInHierarchy() || closing_) return;
    closing_ = true;
    // Stops input during the way out; Hide turns it on again.
    SetInteractable(false);
    StartRoutine(HideAnim());
}

void MyUIBase::SetInteractable(bool on) {
    auto* group = GetComponent<engine::CanvasGroup>();
    // Without a group nothing was ever blocked, so there is nothing to turn on.
    if (!group && on) return;
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->SetInteractable(on);
}

engine::Routine MyUIBase::HideAnim() {
    AudioManage::Bt();
    if (bg) engine::Tweens::ColorAlpha(bg.Get(), 0, 0.2f);
    if (rect) {
        // Twice the screen height downwards: a height of 1280 gives y = -2560.
        float y = float(engine::Screen::height() * 2) * -1.0f;
        engine::Tweens::LocalMoveY(&rect->gameObject(), y, 0.15f).SetEase(engine::Ease::OutQuad);
    }
    // Covers the longer of the two tweens, the 0.2 second fade, so the panel is handed over only
    // after both have had their time.
    co_await engine::WaitSeconds(0.2f);
    co_await engine::WaitForEndOfFrame();
    LastClose();
    MyUiManager::CloseUI(this);
}

void MyUIBase::Hide() {
    isOpenIng = false;
    if (closing_) {
        closing_ = false;
        SetInteractable(true);
    }
    gameObject().SetActive(false);
}

void MyUIBase::Refuse(const std::string& cause) {
    engine::Log::Error(gameObject().name() + " opens nothing: " + cause);
    // A panel that is already open stays visible.
    if (!isOpenIng) gameObject().SetActive(false);
}

void MyUIBase::Des() { MyUiManager::DesUI(this); }

} // namespace game
