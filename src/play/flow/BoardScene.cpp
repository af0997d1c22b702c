/*
 * Registers the builders of the board's templates and puts the board scene together from them.
 * Register ties template paths to builder functions and names Build as the scene's builder;
 * BuildBoard then looks the same paths up, so Register has to run first. Build makes the board,
 * then the display, then joins the two in Wire. The components are linked by fields set here after
 * each is created: the piece pool goes to both the piece builder and the removal, and the
 * controller gets the clip, the hint frames and parts of the display.
 */
#include "play/flow/BoardScene.h"

#include "play/BoardHud.h"
#include "play/PlayEvents.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "play/board/DropManager.h"
#include "play/board/EdgeObj.h"
#include "play/board/FloorObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/PoolManager.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/CameraShake.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxAnim.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameBg.h"
#include "play/flow/fxpool.h"
#include "play/flow/objparticle.h"
#include "play/flow/Fx_ChuangLian.h"
#include "play/flow/GameManager.h"
#include "play/flow/ProjectileFlight.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/CollectObj.h"
#include "play/pieces/Obj.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"
#include "play/pieces/ObstacleWork.h"
#include "shell/SceneType.h"
#include "shell/ShellScenes.h"
#include "shell/UiBuild.h"

namespace game {

using engine::GameObject;
using engine::Templates;

namespace {
// The cover kinds that play a removal animation ("B", "B1", "NHTOP"), by their picture type.
constexpr int kCoverAnimTypes = 3;
// The under-tile kinds, by their picture type, each with its removal animation.
constexpr int kTileAnimTypes = 10;
constexpr int kMaskOrder = 1000;
constexpr int kHintOrder = 20;  // above resting and moving pieces, below the mask

// The pictures of the specials: an overlay over a base, or the colour bomb whole.
struct SkillTemplate {
    const char* path;
    const char* overlay;
    bool onBase;
    // The MyResources member that takes the template, kept as a pointer to member so that one loop
    // in BuildBoard can fill them all.
    const engine::Template* MyResources::*field;
};
// Register reads the paths and looks, BuildBoard the paths and members, so a new special needs a
// row here and its member in MyResources, and neither loop changes.
constexpr SkillTemplate kSkillTemplates[] = {
    {"board/HskillAni0", "special_row", true, &MyResources::HskillAni0},
    {"board/VskillAni0", "special_column", true, &MyResources::VskillAni0},
    {"board/TskillAni0", "special_square", true, &MyResources::TskillAni0},
    {"board/Flyfeijiobj1", "special_plane", true, &MyResources::Flyfeijiobj1},
    {"board/C_ChangeAnimObj", "special_colorbomb", false, &MyResources::C_ChangeAnimObj},
};

GameObject* Container(const char* name, GameObject* parent) { return GameObject::Create(name, parent); }

// One of the hint's two frames: a cell-sized highlight over the pieces, hidden until a hint shows.
GameObject* BuildHintFrame(const char* name, GameObject* parent) {
    GameObject* frame = GameObject::Create(name, parent);
    auto* r = frame->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Resources::LoadSprite("hint_frame"));
    r->SetSortingOrder(kHintOrder);
    // Without a picture there is no width to divide by, and the frame keeps its scale. The width
    // alone sets the scale for both axes: a picture two cells wide is halved.
    if (r->sprite()) {
        const float s = DatavelmoraManager::gridSize / r->sprite()->SizeUnits().x;
        frame->transform().SetLocalScale({s, s, 1});
    }
    frame->SetActive(false);
    return frame;
}

GameObject* BuildMask(GameObject* parent) {
    GameObject* mask = GameObject::Create("maskObj", parent);
    auto* r = mask->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Resources::LoadSprite("board_mask"));
    r->SetSortingOrder(kMaskOrder);
    mask->SetActive(false);
    return mask;
}
} // namespace

void BoardScene::Register() {
    Templates::Register(FloorObj::kTemplatePath, FloorObj::BuildTemplate);
    Templates::Register(EdgeObj::kTemplatePath, EdgeObj::BuildTemplate);
    Templates::Register(CollectObj::kTemplatePath, CollectObj::BuildTemplate);
    Templates::Register(GridvelmoraGeneration::kPortalATemplatePath, GridvelmoraGeneration::BuildPortalATemplate);
    Templates::Register(GridvelmoraGeneration::kPortalBTemplatePath, GridvelmoraGeneration::BuildPortalBTemplate);
    Templates::Register(GridvelmoraGeneration::kWaveTemplatePath, GridvelmoraGeneration::BuildWaveTemplate);
    Templates::Register(TopObj::kUnlockTemplatePath, TopObj::BuildUnlockTemplate);
    Templates::Register(TopObj::kTemplatePath, TopObj::BuildTemplate);
    // The lambda takes type by value, since it may be called after the loop has ended, when a
    // reference would dangle. The other loops below copy their value for the same reason.
    for (int type = 0; type < kCoverAnimTypes; ++type)
        Templates::Register(TopObj::RemoveAnimPath(type),
                            [type](GameObject& g) { TopObj::BuildRemoveAnimTemplate(g, type); });
    Templates::Register(DownObj::kTemplatePath, DownObj::BuildTemplate);
    // BuildBoard fills down_Anims over the same range, so both loops share the count: a type
    // registered beyond it would not reach that list.
    for (int type = 0; type < kTileAnimTypes; ++type)
        Templates::Register(DownObj::RemoveAnimPath(type),
                            [type](GameObject& g) { DownObj::BuildRemoveAnimTemplate(g, type); });
    Templates::Register(Fx_ChuangLian::kTemplatePath, Fx_ChuangLian::BuildTemplate);
    FxAnim::RegisterLook(Fx_ChuangLian::kSkeleton);
    FxGeneration::RegisterTemplates();
    FlyGenervelmoraation::RegisterTemplates();
    Templates::Register(ProjectileFlight::kTemplatePath, ProjectileFlight::BuildTemplate);
    Templates::Register(Obj::kTemplatePath, Obj::BuildTemplate);
    obstacle::RegisterTemplates();
    for (int type = 0; type < ObjGevelmoraneration::kRemoveAnimTypes; ++type)
        Templates::Register(ObjGevelmoraneration::RemoveAnimPath(type),
                            [type](GameObject& g) { ObjGevelmoraneration::BuildRemoveAnimTemplate(g, type); });
    // Copies the row; its strings are literals, so the copied pointers stay good for the whole
    // run.
    for (const SkillTemplate& s : kSkillTemplates)
        Templates::Register(s.path, [s](GameObject& g) { Obj::BuildSkillTemplate(g, s.overlay, s.onBase); });
    // Build is handed over here, not called, and comes last, so the templates above are registered
    // before the scene can be built through this name.
    engine::SceneManager::Register(SceneName(SceneType::velmoragamein), Build);
}

void BoardScene::Build() {
    GameManager* manager = BuildBoard();
    GameObject* display = BuildDisplay();
    // Comes last, since it looks for the single target's parts on the finished canvas.
    Wire(manager, display);
    // The debug bar is optional: it is made only if its path has a template, and then as a child
    // of the display.
    if (display && Templates::Find(ShellScenes::kDebugBarPath)) Templates::Instantiate(ShellScenes::kDebugBarPath, display);
}

GameObject* BoardScene::BuildDisplay() {
    GameObject* canvas = ui::MakeCanvas("GameUI", 0);
    // With no builder set the canvas stays empty but is still returned, so Build and Wire go on as
    // usual.
    if (ShellScenes::boardDisplay) ShellScenes::boardDisplay(*canvas);
    return canvas;
}

// The controller's scene-set objects: the single target's parts on the display, the camera's
// animation.
void BoardScene::Wire(GameManager* manager, GameObject* display) {
    if (!manager) return;
    // Set before the display is tested, so the camera shake is wired even when there is no
    // display; without a main camera cameraAnim is left as it was.
    if (engine::Camera* camera = engine::Camera::main()) manager->cameraAnim = CameraShake::AddTo(camera->gameObject());
    if (!display) return;
    const BoardHud::SingleTarget icon = BoardHud::Get().SingleTargetIcon(*display);
    manager->targetCountText = icon.count;
    manager->targetCountSpr = icon.icon;
    manager->inskeleton = icon.skeleton;
}

GameManager* BoardScene::BuildBoard() {
    MyResources* res = ShellScenes::BuildSceneRoots(true);
    res->h_Wave = Templates::Find(GridvelmoraGeneration::kWaveTemplatePath);
    res->topChuangLianTemplate = Templates::Find(Fx_ChuangLian::kTemplatePath);
    // Cleared before filling because the place in the list is the picture type: entry 2 has to be
    // the template of type 2, and entries left from an earlier fill would shift it. down_Anims and
    // obj_Anims are rebuilt in the same way.
    res->top_Anims.clear();
    for (int type = 0; type < kCoverAnimTypes; ++type) res->top_Anims.push_back(Templates::Find(TopObj::RemoveAnimPath(type)));
    res->down_Anims.clear();
    for (int type = 0; type < kTileAnimTypes; ++type) res->down_Anims.push_back(Templates::Find(DownObj::RemoveAnimPath(type)));
    for (const SkillTemplate& s : kSkillTemplates) res->*s.field = Templates::Find(s.path);
    res->obj_Anims.clear();
    for (int type = 0; type < ObjGevelmoraneration::kRemoveAnimTypes; ++type)
        res->obj_Anims.push_back(Templates::Find(ObjGevelmoraneration::RemoveAnimPath(type)));
    obstacle::FillTemplates(*res);

    // Made first, because later steps hand it the clip rectangle and the two hint frames; it is
    // returned at the end for Wire.
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The star thresholds are the scene's (level files never set them): a first star for any score,
    // the second at 600, the third, a full bar, at 1500.
    auto* level = GameObject::Create("levelmanagersCandy")->AddComponent<levelmanagersCandy>();
    level->levelMasteryScore1 = 1;
    level->levelMasteryScore2 = 600;
    level->levelMasteryScore3 = 1500;

    GameObject* gridObj = GameObject::Create("GridvelmoraGeneration");
    auto* grid = gridObj->AddComponent<GridvelmoraGeneration>();
    grid->floorParent = Container("floorParent", gridObj);
    grid->collectParent = Container("collectParent", gridObj);
    grid->chuansongParent = Container("chuansongParent", gridObj);
    grid->edgeParent = Container("edgeParent", gridObj);
    grid->maskObj = BuildMask(gridObj);
    grid->floorTemplate = Templates::Find(FloorObj::kTemplatePath);
    grid->collectTemplate = Templates::Find(CollectObj::kTemplatePath);
    grid->portalATemplate = Templates::Find(GridvelmoraGeneration::kPortalATemplatePath);
    grid->portalBTemplate = Templates::Find(GridvelmoraGeneration::kPortalBTemplatePath);
    grid->edgeTemplate = Templates::Find(EdgeObj::kTemplatePath);

    GameObject* topObj = GameObject::Create("TopvelmoraGeneration");
    auto* top = topObj->AddComponent<TopvelmoraGeneration>();
    top->TopParent = Container("TopParent", topObj);
    top->topTemplate = Templates::Find(TopObj::kTemplatePath);

    GameObject* downObj = GameObject::Create("DownGeneration");
    auto* downs = downObj->AddComponent<DownGeneration>();
    downs->downParent = Container("downParent", downObj);
    downs->downTemplate = Templates::Find(DownObj::kTemplatePath);
    GameObject* pieceObj = GameObject::Create("ObjGevelmoraneration");
    auto* pieces = pieceObj->AddComponent<ObjGevelmoraneration>();
    // One pool serves the piece builder here and RemoveManager further down, so both work with the
    // same container and piece template.
    auto* pool = Container("PoolManager", pieceObj)->AddComponent<PoolManager>();
    pool->objParent = Container("objParent", pieceObj);
    // The clip sits on the pieces' own container. The hint frames made below hang from pieceObj,
    // beside that container and not inside it.
    manager->piecesClip = pool->objParent->AddComponent<engine::ClipRect2D>();
    pool->objTemplate = Templates::Find(Obj::kTemplatePath);
    pieces->poolManager = pool;
    manager->warnKuang1 = BuildHintFrame("warnKuang1", pieceObj);
    manager->warnKuang2 = BuildHintFrame("warnKuang2", pieceObj);

    GameObject::Create("DropManager")->AddComponent<DropManager>();
    GameObject::Create("RemoveManager")->AddComponent<RemoveManager>()->poolManager = pool;
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    GameObject* fxObj = GameObject::Create("FxGeneration");
    auto* fx = fxObj->AddComponent<FxGeneration>();
    fx->fxParent = Container("fxParent", fxObj);
    fx->FindTemplates();
    auto* bursts = fxObj->AddComponent<fxpool>();
    // Takes the container fx already has, so this line has to follow the one that sets
    // fx->fxParent.
    bursts->fxParent = fx->fxParent;
    bursts->fxobj1 = Templates::Find(objparticle::kTemplatePath);
    GameObject* flyObj = GameObject::Create("FlyGenervelmoraation");
    auto* fly = flyObj->AddComponent<FlyGenervelmoraation>();
    fly->flyParent = Container("flyParent", flyObj);
    fly->FindTemplates();
    // Called once the managers above exist, and before the background and the display are made.
    PlayEvents::BoardBuilding();  // the pet's task tracker

    // The display's screen fit scales the background through its holder.
    GameObject* bgObj = GameObject::Create("GameBg", Container("bgimage", nullptr));
    auto* bg = bgObj->AddComponent<GameBg>();
    bg->bg = bgObj->AddComponent<engine::SpriteRenderer>();
    // Entries 0 to 2 hold the pictures 1 to 3 in this order; none of them is put on the renderer
    // here.
    for (const char* name : {"game_bg1", "game_bg2", "game_bg3"}) bg->bgs.push_back(engine::Resources::LoadSprite(name));
    return manager;
}

} // namespace game
