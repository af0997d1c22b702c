#pragma once
// The UI root: owns every panel on four layers, opens them by class name from their templates, answers
// the back key, fits the UI canvas to the screen and holds the UI camera. One lives per process.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/MyUIBase.h"

namespace game {

// Panels by name, in the order they were first stored.
class PanelStore {
public:
    MyUIBase* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr || Index(name) >= 0; }
    void Set(const std::string& name, MyUIBase* panel);
    void Remove(const std::string& name);
    void Clear() { entries_.clear(); }
    const std::vector<std::pair<std::string, engine::Ref<MyUIBase>>>& entries() const { return entries_; }

private:
    int Index(const std::string& name) const;
    std::vector<std::pair<std::string, engine::Ref<MyUIBase>>> entries_;
};

class MyUiManager : public engine::Component {
public:
    struct UILayerstruct {
        engine::Ref<engine::Camera> _Camera;
        engine::Ref<engine::GameObject> _meun, _nor, _multiple, _mul;
    };
    UILayerstruct uILayerDatas;
    engine::Ref<engine::GameObject> UISetting;  // carries the UI canvas scaler

    static inline engine::Ref<MyUiManager> action;
    // What the back key does on the board (its pause menu); the board interface sets it at boot.
    static inline void (*boardBackKey)() = nullptr;
    // Name to template, and the panel stores of the four layers.
    static std::map<std::string, const engine::Template*>& gameUIPool();
    static PanelStore& _meun();
    static PanelStore& _1();  // the normal layer: the back key, GetUICount and ResetUI see only it
    static PanelStore& _2();
    static std::map<std::string, std::vector<engine::Ref<MyUIBase>>>& _3();
    static inline engine::Ref<MyUIBase> lastUIBase_meun;

    // Plays the button sound and opens the panel of class T (T::kUIName names it).
    template <class T>
    static T* OpenUI(const UIArgs& objs = {}) {
        return dynamic_cast<T*>(OpenUI(std::string(T::kUIName), objs));
    }
    static MyUIBase* OpenUI(const std::string& uiName, const UIArgs& objs = {});
    template <class T>
    static void CloseUI() {
        CloseUI(std::string(T::kUIName));
    }
    static MyUIBase* OpenUIWindow(const std::string& uiName, const UIArgs& objs);
    static void CloseUI(const std::string& uiName);
    static void CloseUI(MyUIBase* panel);
    static void DesUI(MyUIBase* panel);
    static MyUIBase* GetUI(const std::string& uiName);
    static int GetUICount();
    static void ResetUI();
    void SetCamSize(float size);

    // Resource path of a panel's template.
    static std::string TemplatePath(const std::string& uiName) { return "prynd/prynd" + uiName; }
    // Registers the template of panel class T (built by T::BuildTemplate) at its resource path.
    template <class T>
    static void RegisterTemplate() {
        engine::Templates::Register(TemplatePath(T::kUIName), T::BuildTemplate);
    }
    // The screen is wider than 0.562 (width / height): canvases match the reference's height.
    static bool WideScreen();
    // The width-or-height match of the game's canvases on this screen, the UI root's own.
    static float CanvasMatch() { return WideScreen() ? 1.0f : 0.0f; }
    // Window pixels per pixel of the UI's 720 x 1280 reference (its scaler on the present screen).
    static float ReferenceScale();

protected:
    void Awake() override;
    void Update() override;

private:
    static void RemoveData(MyUIBase* panel);
    static MyUIBase* CreateInstance(const engine::Template& t, const std::string& uiName, MyUILayer layer);
    void shipei();
    void BackKey();
};

} // namespace game
