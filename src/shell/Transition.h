#pragma once
// Scene changes behind the loading screen: fade in, request the interstitial advert, load the scene
// while the screen is covered, fill the bar, fade out.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "shell/SceneType.h"

namespace game {

class Transition : public engine::Component {
public:
    using InLoad = std::function<void()>;

    // The scene being entered or shown.
    static inline SceneType currentSceneType = SceneType::velmoraditu;
    // The loading canvas of the change in progress.
    static inline engine::Ref<engine::GameObject> canvasObject;

    static constexpr const char* kCanvasPath = "velmoraPrefabrasks/velmoraTranscdition";

    static void LoadLevel(SceneType level, float duration, InLoad inLoad, bool isLoad);

protected:
    void Awake() override;

private:
    engine::Routine EnglishRunFade(SceneType level, float duration, InLoad inLoad, bool isLoad);
};

} // namespace game
