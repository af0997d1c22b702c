/*
 * Opens, tracks, closes and refreshes UI panels on four layers, with the templates and live panels
 * held in one shared set of static stores. OpenUIWindow loads a template, picks the layer, then
 * either shows a stored panel again or has CreateInstance build one under the root in action and
 * calls its Open. The _Mul layer keeps a list of copies per name, the other layers one panel per
 * name. CloseUI and DesUI both end in ResetUI, which refreshes the shown panels of the normal
 * layer. A root must have set action in Awake before a new panel can be created.
 */
#include "shell/MyUiManager.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/LoadingObj.h"
#include "shell/Transition.h"

namespace game {

namespace {
struct Stores {
    std::map<std::string, const engine::Template*> pool;
    PanelStore meun, nor, multiple;
    std::map<std::string, std::vector<engine::Ref<MyUIBase>>> mul;
};
// Built on first use, so the order in which static objects are initialised does not matter to its
// callers.
Stores& S() {
    static Stores s;
    return s;
}
engine::StaticReset reset_("MyUiManager", [] {
    S() = Stores{};
    MyUiManager::action.Reset();
    MyUiManager::lastUIBase_meun.Reset();
});
} // namespace

// ---- Panel store

int PanelStore::Index(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == name) return int(i);
    return -1;
}

// Null covers both an unknown name and an entry whose reference is empty; Has is still true for
// the second.
MyUIBase* PanelStore::Find(const std::string& name) const {
    int i = Index(name);
    return i < 0 ? nullptr : entries_[size_t(i)].second.TryGet();
}

// Replacing keeps the entry's place, and BackKey goes by that order: with A, B, C stored, setting
// A again leaves it first, while Remove and then Set puts it behind C.
void PanelStore::Set(const std::string& name, MyUIBase* panel) {
    int i = Index(name);
    if (i < 0) entries_.emplace_back(name, panel);
    else entries_[size_t(i)].second = panel;
}

void PanelStore::Remove(const std::string& name) {
    int i = Index(name);
    if (i >= 0) entries_.erase(entries_.begin() + i);
}

// ---- Stores

std::map<std::string, const engine::Template*>& MyUiManager::gameUIPool() { return S().pool; }
PanelStore& MyUiManager::_meun() { return S().meun; }
PanelStore& MyUiManager::_1() { return S().nor; }
PanelStore& MyUiManager::_2() { return S().multiple; }
std::map<std::string, std::vector<engine::Ref<MyUIBase>>>& MyUiManager::_3() { return S().mul; }

// ---- Opening

MyUIBase* MyUiManager::OpenUI(const std::string& uiName, const UIArgs& objs) {
    AudioManage::Bt();
    return OpenUIWindow(uiName, objs);
}

MyUIBase* MyUiManager::OpenUIWindow(const std::string& uiName, const UIArgs& objs) {
    const engine::Template* loaded = engine::Resources::LoadTemplate(TemplatePath(uiName));
    // The template must carry a MyUIBase: the code below and GetUI read its layer without checking
    // again.
    if (!loaded || !loaded->Get<MyUIBase>()) {
        engine::Log::Error("no panel template for " + uiName);
        return nullptr;
    }
    const engine::Template* t = loaded;
    MyUILayer layer = loaded->Get<MyUIBase>()->myUILayer;
    // Outside _Mul, the first template loaded for a name stays in the pool and is used from then
    // on, its layer included. _Mul names are not pooled, so GetUI finds nothing for them.
    if (layer != MyUILayer::_Mul) {
        auto it = gameUIPool().find(uiName);
        if (it != gameUIPool().end()) t = it->second;
        else gameUIPool()[uiName] = loaded;
        layer = t->Get<MyUIBase>()->myUILayer;
    }

    MyUIBase* panel = nullptr;
    switch (layer) {
        case MyUILayer::_meun: {
            // Only this layer tells its previous panel to close before the next one opens.
            if (MyUIBase* last = lastUIBase_meun.TryGet()) last->Close();
            panel = _meun().Find(uiName);
            if (panel) {
                panel->Show(objs);
            } else if ((panel = CreateInstance(*t, uiName, layer))) {
                panel->Open(objs);
            }
            // If creation failed this empties the reference, and the next opening on this layer
            // has nothing to close.
            lastUIBase_meun = panel;
            break;
        }
        case MyUILayer::_nor:
        case MyUILayer::_Multiple: {
            PanelStore& store = layer == MyUILayer::_nor ? _1() : _2();
            panel = store.Find(uiName);
            if (panel) panel->Show(objs);
            else if ((panel = CreateInstance(*t, uiName, layer))) panel->Open(objs);
            break;
        }
        case MyUILayer::_Mul: {
            // Reuses the first hidden copy. With two copies on screen a third is created; once one
            // of them is hidden, the next opening takes that one.
            auto it = _3().find(uiName);
            if (it != _3().end())
                for (auto& p : it->second)
                    if (p && !p->gameObject().activeInHierarchy()) {
                        panel = p.Get();
                        break;
                    }
            if (panel) {
                panel->Show(objs);
            } else if ((panel = CreateInstance(*t, uiName, layer))) {
                // CreateInstance leaves this list to its caller. The copy is listed before Open
                // runs, so RemoveData can already find it from there.
                _3()[uiName].emplace_back(panel);
                panel->Open(objs);
            }
            break;
        }
    }
    return panel;
}

MyUIBase* MyUiManager::CreateInstance(const engine::Template& t, const std::string& uiName, MyUILayer layer) {
    MyUiManager* root = action.TryGet();
    if (!root) {
        engine::Log::Error("no UI root to open " + uiName + " under");
        return nullptr;
    }
    const auto& d = root->uILayerDatas;
    const engine::Ref<engine::GameObject>& parent = layer == MyUILayer::_meun ? d._meun
                                                    : layer == MyUILayer::_nor ? d._nor
                                                    : layer == MyUILayer::_Multiple ? d._multiple
                                                                                    : d._mul;
    // A layer without a parent object falls back to the root itself.
    engine::GameObject* g = t.Instantiate(parent.TryGet() ? parent.Get() : &root->gameObject());
    // RemoveData looks a panel up by its object's name, so that name has to stay the one it was
    // opened by.
    g->SetName(uiName);
    MyUIBase* panel = g->GetComponent<MyUIBase>();
    // Stored before the caller runs Open, so a lookup made from inside Open already finds the
    // panel.
    if (layer == MyUILayer::_meun) _meun().Set(uiName, panel);
    else if (layer == MyUILayer::_nor) _1().Set(uiName, panel);
    else if (layer == MyUILayer::_Multiple) _2().Set(uiName, panel);
    return panel;
}

// ---- Closing and lookup

void MyUiManager::CloseUI(const std::string& uiName) {
    if (MyUIBase* panel = GetUI(uiName)) CloseUI(panel);
}

// Goes straight to Hide, not through Close. The panel must not be null; the overload by name does
// nothing when GetUI finds none, as with a _Mul name.
void MyUiManager::CloseUI(MyUIBase* panel) {
    panel->Hide();
    ResetUI();
}

void MyUiManager::DesUI(MyUIBase* panel) {
    // Must come before Destroy: it reads the name and layer from the panel, and the refresh below
    // then no longer meets it.
    RemoveData(panel);
    engine::GameObject::Destroy(&panel->gameObject());
    ResetUI();
}

MyUIBase* MyUiManager::GetUI(const std::string& uiName) {
    auto it = gameUIPool().find(uiName);
    if (it == gameUIPool().end()) return nullptr;
    switch (it->second->Get<MyUIBase>()->myUILayer) {
        case MyUILayer::_meun: return _meun().Find(uiName);
        case MyUILayer::_nor: return _1().Find(uiName);
        case MyUILayer::_Multiple: return _2().Find(uiName);
        case MyUILayer::_Mul: return nullptr;
    }
    return nullptr;
}

void MyUiManager::RemoveData(MyUIBase* panel) {
    const std::string& name = panel->gameObject().name();
    switch (panel->myUILayer) {
        case MyUILayer::_meun: _meun().Remove(name); break;
        case MyUILayer::_nor: _1().Remove(name); break;
        case MyUILayer::_Multiple: _2().Remove(name); break;
        case MyUILayer::_Mul: {
            auto it = _3().find(name);
            if (it == _3().end()) break;
            // Drops just this copy; the list itself goes with its last one.
            std::erase_if(it->second, [panel](const engine::Ref<MyUIBase>& p) { return p == panel; });
            if (it->second.empty()) _3().erase(it);
            break;
        }
    }
}

int MyUiManager::GetUICount() {
    int n = 0;
    for (auto& [name, p] : _1().entries())
        if (p && p->gameObject().activeInHierarchy()) ++n;
    return n;
}

void MyUiManager::ResetUI() {
    auto entries = _1().entries();  // a refresh may open or close panels
    for (auto& [name, p] : entries)
        if (p && p->gameObject().activeInHierarchy()) p->ResetUI();
}

void MyUiManager::SetCamSize(float size) {
    if (uILayerDatas._Camera) uILayerDatas._Camera->SetOrthographicSize(size);
}

// ---- The root

void MyUiManager::Awake() {
    // A root built by a later scene gives way here, before it can replace action or be kept across
    // scene loads.
    if (action && action.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    action = this;
    shipei();
    gameObject().DontDestroyOnLoad();
}

void MyUiManager::shipei() {
    if (!WideScreen() || !UISetting) return;
    if (auto* scaler = UISetting->GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(1);
}

// The 720 x 1280 reference gives 0.5625 and so counts as wide; 1080 x 2400 gives 0.45 and does
// not.
bool MyUiManager::WideScreen() { return float(engine::Screen::width()) / float(engine::Screen::height()) > 0.562f; }

float MyUiManager::ReferenceScale() {
    const MyUiManager* root = action.TryGet();
    engine::GameObject* setting = root ? root->UISetting.TryGet() : nullptr;
    const engine::CanvasScaler* scaler = setting ? setting->GetComponent<engine::CanvasScaler>() : nullptr;
    // The live scaler decides when there is one; without a root the scale is worked out from the
    // window and the same match rule.
    if (scaler) return scaler->ScaleFactor();
    return engine::CanvasScaler::ScaleFor({float(engine::Screen::width()), float(engine::Screen::height())},
                                          {720, 1280}, CanvasMatch());
}

void MyUiManager::Update() {
    if (action.TryGet() == this) BackKey();
}

void MyUiManager::BackKey() {
    if (!engine::Input::KeyDown("escape") || LoadingObj::instance) return;
    MyUIBase* exitGame = GetUI("ExitGamePanel");
    MyUIBase* exitInGame = GetUI("ExitPanel");
    auto entries = _1().entries();
    // The first shown panel in stored order takes the key, even if canEesClose is false: it then
    // stays open and nothing behind it reacts. The two exit panels are passed over, so the scene's
    // own rule below handles them.
    for (auto& [name, ref] : entries) {
        MyUIBase* p = ref.TryGet();
        if (!p || !p->gameObject().activeInHierarchy() || p == exitGame || p == exitInGame) continue;
        if (p->canEesClose) p->Close();
        return;
    }
    switch (Transition::currentSceneType) {
        case SceneType::velmoraditu:
            // On the map the key toggles the exit panel: opened when absent or hidden, closed when
            // shown.
            if (!exitGame || !exitGame->gameObject().activeInHierarchy()) OpenUI("ExitGamePanel");
            else exitGame->Close();
            break;
        case SceneType::velmoragamein:
            if (boardBackKey) boardBackKey();
            break;
        case SceneType::velmoralogin: break;
    }
}

} // namespace game
