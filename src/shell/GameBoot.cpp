/*
 * Gathers the start-up registrations and then loads the first scene. Start runs RegisterAll before
 * the scene load, so the scene and its templates are known by then. Other layers hand in function
 * pointers through AddLayerBoot, and RegisterAll calls them last, in the order they were added.
 */
#include "shell/GameBoot.h"

#include <exception>
#include <vector>

#include "data/DataMathLangauge.h"
#include "data/TableCatalog.h"
#include "platform/host/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "shell/LanguagePanel.h"
#include "shell/LoadingObj.h"
#include "shell/MyUiManager.h"
#include "shell/SceneType.h"
#include "shell/ShellScenes.h"
#include "shell/Transition.h"

namespace game {

namespace {
template <class Panel>
void RegisterPanel() {
    engine::Templates::Register(MyUiManager::TemplatePath(Panel::kUIName), Panel::BuildTemplate);
}

// Reached through a function: layers add to it while the program starts.
std::vector<void (*)()>& LayerBoots() {
    // Built on the first call, so a layer may add its boot during static initialisation, whichever
    // source file is initialised first.
    static std::vector<void (*)()> boots;
    return boots;
}
} // namespace

bool GameBoot::AddLayerBoot(void (*boot)()) {
    LayerBoots().push_back(boot);
    return true;
}

void GameBoot::RegisterAll() {
    DataMathLangauge::SetSystemLanguageSource([] { return engine::Application::systemLanguage(); });
    engine::Templates::Register(Transition::kCanvasPath, LoadingObj::BuildTemplate);
    RegisterPanel<LanguagePanel>();
    engine::Templates::Register(LanguageItem::kTemplatePath, LanguageItem::BuildTemplate);
    ShellScenes::Register();
    // The list is kept after the loop, so each call of RegisterAll runs every boot again; a boot
    // must bear being repeated.
    for (auto boot : LayerBoots()) boot();
}

void GameBoot::Start() {
    RegisterAll();
    engine::SceneManager::LoadSceneNow(SceneName(SceneType::velmoralogin));
}

std::string GameBoot::CheckData() {
    try {
        TableCatalog::LoadAll();
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace game
