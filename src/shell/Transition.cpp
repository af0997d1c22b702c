/*
 * Runs a scene change as a routine on a loading canvas that outlives the scene being left.
 * LoadLevel records the target, ends any change still running, creates the canvas and starts
 * EnglishRunFade on it. That routine shows the screen, fills half the bar, requests the advert,
 * loads the scene, fills the rest and destroys the canvas.
 */
#include "shell/Transition.h"

#include "bridge/velmorapaymanagers.h"
#include "data/LevelResult.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "shell/LoadingObj.h"

namespace game {

namespace {
engine::StaticReset reset_("Transition", [] {
    Transition::currentSceneType = SceneType::velmoraditu;
    Transition::canvasObject.Reset();
});
} // namespace

void Transition::LoadLevel(SceneType level, float duration, InLoad inLoad, bool isLoad) {
    currentSceneType = level;
    if (canvasObject) {
        // The change still running on the old canvas ends with it, now.
        for (auto* t : canvasObject->GetComponents<Transition>()) t->StopAllRoutines();
        engine::GameObject::Destroy(canvasObject.Get());
        canvasObject.Reset();
    }
    engine::GameObject* canvas = engine::Resources::Instantiate(kCanvasPath);
    if (!canvas) {
        engine::Log::Error(std::string("the loading canvas ") + kCanvasPath + " is missing: " +
                           (isLoad ? std::string("loading ") + SceneName(level) + " directly" : std::string("no change")) +
                           ", without the loading screen and the advert request");
        // Without a canvas there is nothing to run the routine on, so the load happens at once,
        // still with inLoad before it.
        if (isLoad) {
            if (inLoad) inLoad();
            engine::SceneManager::LoadScene(SceneName(level));
        }
        return;
    }
    // Set before the component is added, because Awake reads it to keep the canvas across the
    // load.
    canvasObject = canvas;
    auto* t = canvas->AddComponent<Transition>();
    t->StartRoutine(t->EnglishRunFade(level, duration, std::move(inLoad), isLoad));
}

void Transition::Awake() {
    if (canvasObject) canvasObject->DontDestroyOnLoad();
}

engine::Routine Transition::EnglishRunFade(SceneType level, float duration, InLoad inLoad, bool isLoad) {
    LoadingObj* loading = gameObject().GetComponentInChildren<LoadingObj>(true);
    if (!loading) co_return;
    engine::Ref<LoadingObj> lo = loading;
    lo->Init();
    co_await engine::WaitSeconds(0.3f);

    // Each half of the bar takes half the duration: with 2 s the whole change lasts about 0.3 + 1
    // + 1 + 0.2 = 2.5 s.
    const float half = duration * 0.5f;
    lo->ShowHide(1);
    lo->FillAnim(0.5f, half);
    float t = 0;
    while (t < half) {
        t += engine::Clock::DeltaTime();
        co_await engine::WaitForEndOfFrame();
    }

    // The interstitial advert that goes with entering the board or the map.
    if (velmorapaymanagers::instance) {
        if (currentSceneType == SceneType::velmoragamein && LevelResult::gameEndState != GameEndState::No)
            velmorapaymanagers::instance->ShowInterstitialAd(LevelResult::gameEndState);
        else if (currentSceneType == SceneType::velmoraditu)
            velmorapaymanagers::instance->ShowInterstitialAd(GameEndState::Exit);
    }
    co_await engine::WaitForEndOfFrame();

    // With isLoad false the screen and the advert still run, but inLoad is not called and the
    // scene stays.
    if (isLoad) {
        if (inLoad) inLoad();
        engine::SceneManager::LoadScene(SceneName(level));
    }

    lo->FillAnim(1, half);
    t = 0;
    while (t < half) {
        t += engine::Clock::DeltaTime();
        co_await engine::WaitForEndOfFrame();
    }

    lo->ShowHide(0);
    co_await engine::WaitSeconds(0.2f);
    co_await engine::WaitForEndOfFrame();
    if (canvasObject) engine::GameObject::Destroy(canvasObject.Get());
}

} // namespace game
