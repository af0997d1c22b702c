/*
 * Gives the shell tests a running game whose panels can be watched. RegisterProbe stores a builder
 * under a panel's template path, and when OpenUI needs that panel the builder makes a ProbePanel
 * on the wanted layer. The panel counts its calls before handing them to MyUIBase. ShellTest
 * registers the game's own templates first and then the probes, and a test has to enter a scene
 * before it opens a panel, because the UI root comes with the scene.
 */
#pragma once
// A headless game with every scene and template registered, and a probe panel registered on each layer.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/CanvasScaler.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"
#include "shell/ShellScenes.h"
#include "support/GameHarness.h"

namespace shelltest {

// A panel that counts what the framework does to it.
class ProbePanel : public game::MyUIBase {
public:
    int opens = 0, shows = 0, resets = 0, lastCloses = 0;
    void Open(const game::UIArgs& objs) override {
        opens++;
        MyUIBase::Open(objs);
    }
    void Show(const game::UIArgs& objs) override {
        // Counted before the base call and only while the panel isn't open, so a show that the
        // framework ignores leaves the counter alone.
        if (!isOpenIng) shows++;
        MyUIBase::Show(objs);
    }
    void ResetUI() override { resets++; }
    void LastClose() override { lastCloses++; }
};

inline void RegisterProbe(const std::string& name, game::MyUILayer layer, bool canClose = true) {
    // The builder runs later, when a panel is opened, so it holds layer and canClose by value.
    engine::Templates::Register(game::MyUiManager::TemplatePath(name), [layer, canClose](engine::GameObject& g) {
        engine::RectTransform::Ensure(g).StretchToParent();
        auto* p = g.AddComponent<ProbePanel>();
        p->myUILayer = layer;
        p->canEesClose = canClose;
        engine::GameObject* content = engine::GameObject::Create("Content", &g);
        p->rect = &engine::RectTransform::Ensure(*content);
    });
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameBoot::RegisterAll();
        RegisterProbe("MenuPanel", game::MyUILayer::_meun);
        RegisterProbe("MenuPanel2", game::MyUILayer::_meun);
        RegisterProbe("NorPanel", game::MyUILayer::_nor);
        RegisterProbe("StuckPanel", game::MyUILayer::_nor, false);
        RegisterProbe("MultiPanel", game::MyUILayer::_Multiple);
        RegisterProbe("MulPanel", game::MyUILayer::_Mul);
        RegisterProbe("ExitPanel", game::MyUILayer::_nor);
    }
    ProbePanel* Open(const std::string& name) {
        // Gives null when the opened panel isn't a probe, as with one of the game's own panels.
        return dynamic_cast<ProbePanel*>(game::MyUiManager::OpenUI(name));
    }
    // Loads a scene as the game does at the end of a frame.
    void Enter(const std::string& scene) {
        engine::SceneManager::LoadSceneNow(scene);
        game.RunFrames(1);
    }
    void PressBack() {
        game.runner().PressKey("escape");
        game.RunFrames(1);
    }
    // A member, so each test gets a new game, and it is already running when SetUp registers the
    // templates.
    testsupport::GameHarness game;
};

} // namespace shelltest
