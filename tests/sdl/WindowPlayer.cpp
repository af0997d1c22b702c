/*
 * Plays the game through its window by pushing SDL mouse events, from the level map to the win
 * panel. LevelOneInWindow hangs on the engine's between-frames hook, taps its way to the board by
 * frame number and then ticks a WindowPlayer once a frame. The player waits until the board rests,
 * picks the most valuable swap or follows the guide, and spreads the drag over several ticks,
 * keeping its two ends and its step between them. Positions are worked out inside the play area
 * and shifted by its corner before they become events.
 */
#include "WindowPlayer.h"

#include <algorithm>
#include <utility>

#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "data/DataGameObj.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/flow/GameManager.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"

namespace sdltest {

namespace {
using game::Obj;
using game::SkilltarvinType;

// Null counts as not swappable, so Best can pass in whatever PieceAt returns. Both the piece's own
// flag and the data table's entry for its key must allow the change; the table answers with text,
// hence the "1".
bool Swappable(const Obj* p) {
    return p && p->data.b_Change && p->data.objState() == game::ObjState::None &&
           game::DataGameObj::Instance().GetKeyAndType(p->data.key, game::DataGameObjType::b_Change) == "1";
}

// What moving `a` into `b`'s cell is worth to the player (0: no move).
int Worth(const game::ObjGevelmoraneration& grid, const Obj* a, const Obj* b) {
    // The checks take a list, but its content is not read here. They run from the highest worth
    // down and the first hit decides: a special piece that also passes the C_SKILL check is worth
    // 6, not 2.
    game::ObjList lines;
    const bool special = a->data.skillType != SkilltarvinType::None;
    if (special && b->data.skillType != SkilltarvinType::None) return 7;
    if (grid.PD_CanRemoveSkill(a, b, lines, SkilltarvinType::C_SKILL)) return 6;
    if (grid.PD_CanRemoveSkill(a, b, lines, SkilltarvinType::H_SKILL)) return 5;
    if (grid.PD_CanRemoveSkill(a, b, lines, SkilltarvinType::T_SKILL)) return 4;
    if (grid.PD_CanRemoveSkill(a, b, lines, SkilltarvinType::X_SKILL)) return 3;
    if (special && grid.PD_CanRemoveAndSkill(a, b, lines, 2)) return 2;
    return grid.GetTipList(a, b, lines, 2) ? 1 : 0;
}

bool Playable(const game::GameManager& m) {
    if (!m.startRoutine || m.Starting() || m.wait || m.gamePaused || m.shufflePlayIng || m.skillPlayIng || m.CheckQuic())
        return false;
    const game::DropManager* drops = game::DropManager::instance.TryGet();
    // The two missing objects are answered differently: without a DropManager nothing is dropping,
    // but without a GameUI the board cannot be played.
    if (drops && drops->Running()) return false;
    const game::GameUI* ui = game::GameUI::instance.TryGet();
    return ui && !ui->isWin && !ui->isPaused && !ui->bsendskilling;
}

// No piece moves, falls or is being removed.
bool Resting() {
    // The grid is used without a null check, so Ready asks Playable first. A piece in state None
    // with steps left in its dropPath still counts as moving.
    const game::ObjGevelmoraneration& grid = *game::ObjGevelmoraneration::instance;
    for (int row = 0; row < grid.objArray.rows(); ++row)
        for (int col = 0; col < grid.objArray.cols(); ++col)
            if (const Obj* p = grid.PieceAt(row, col))
                if (p->data.objState() != game::ObjState::None || !p->dropPath.empty()) return false;
    return true;
}

} // namespace

void PushMouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events keep their coordinates in different members of the SDL_Event union,
    // so the type decides which one is filled. Fractions are cut off: 405.7 becomes 405.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = int(x), e.motion.y = int(y);
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(x), e.button.y = int(y);
    }
    // SDL copies the event into its queue, so the local may go; the app sees it when it next reads
    // events.
    SDL_PushEvent(&e);
}

std::string OpenPanel() {
    std::string top;
    // With several panels active, the last in the order of entries() wins; with none the name
    // stays empty.
    for (const auto& [name, panel] : game::MyUiManager::_1().entries())
        if (panel && panel->gameObject().activeInHierarchy()) top = name;
    return top;
}

// ---- WindowPlayer

engine::Vec2 WindowPlayer::Pixel(int row, int col) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(game::DatavelmoraManager::GetPositionByRowCol(row, col));
    return {s.x, s.y};
}

bool WindowPlayer::Ready() {
    const game::GameManager* m = game::GameManager::instance.TryGet();
    return m && Playable(*m) && Resting();
}

void WindowPlayer::Tick() {
    // A drag under way goes on without asking Ready, because the board may react before the button
    // is up, and the release must still be sent.
    if (dragStep_ >= 0) return Drag();
    if (!Ready()) {
        // Starting over here makes both waits count frames of rest in a row, not in total.
        restFrames_ = 0;
        return;
    }
    if (game::GuideUI::isGuideIng) return Guided();
    if (++restFrames_ < 20) return;  // a player looks at a still board for a moment
    const std::optional<Move> move = Best();
    // No swap is worth anything. Nothing here clears the mark, and LevelOneInWindow stops ticking
    // a stuck player.
    if (!move) {
        stuck = true;
        return;
    }
    from_ = offset + Pixel(move->row1, move->col1);
    to_ = offset + Pixel(move->row2, move->col2);
    dragStep_ = 0;
    restFrames_ = 0;
    ++swaps;
    Drag();
}

void WindowPlayer::Guided() {
    // A player reads the step's text once its panel has slid in (and the step before it has gone).
    if (++restFrames_ < 60) return;
    const game::GuideUI* guide = game::GuideUI::instance.TryGet();
    if (!guide) return;
    // Reset before the guide is examined, so when it offers neither a swap nor a button the next
    // look comes 60 resting frames later.
    restFrames_ = 0;
    if (guide->game1 && guide->game2) {  // the guided swap, dragged as the hand shows it
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Vec3 a = camera.WorldToScreenPoint(guide->game1->transform().position());
        const engine::Vec3 b = camera.WorldToScreenPoint(guide->game2->transform().position());
        from_ = offset + engine::Vec2{a.x, a.y};
        to_ = offset + engine::Vec2{b.x, b.y};
        dragStep_ = 0;
        // A guided swap counts in both totals, so swaps includes guidedSwaps.
        ++swaps;
        ++guidedSwaps;
        return Drag();
    }
    if (guide->guiWarnBt && guide->guiWarnBt->activeInHierarchy()) {  // a text: the next button
        const engine::PixelRect r = guide->guiWarnBt->GetComponent<engine::RectTransform>()->ScreenRect();
        from_ = to_ = offset + engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};  // pressed and let go over five frames
        dragStep_ = 0;
        ++nextPresses;
        Drag();
    }
}

// Looking only right and down visits each neighbouring pair once. A later move replaces the best
// only when it is worth more, so among equals the first in row order stays and the choice is
// repeatable.
std::optional<WindowPlayer::Move> WindowPlayer::Best() {
    const game::ObjGevelmoraneration& grid = *game::ObjGevelmoraneration::instance;
    std::optional<Move> best;
    for (int row = 0; row < grid.objArray.rows(); ++row)
        for (int col = 0; col < grid.objArray.cols(); ++col)
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                const Obj* a = grid.PieceAt(row, col);
                const Obj* b = grid.PieceAt(row + dr, col + dc);
                if (!Swappable(a) || !Swappable(b)) continue;
                // Worth judges only the piece that moves in, and a swap moves both, so it is asked
                // both ways.
                const int worth = std::max(Worth(grid, a, b), Worth(grid, b, a));
                if (worth > 0 && (!best || worth > best->worth)) best = Move{row, col, row + dr, col + dc, worth};
            }
    return best;
}

// One step per call: from x 100 to 180 the press is at 100, the motions at 120, 140, 160 and 180,
// and the release at 180 on the sixth call. The step then becomes -1, which lets Tick look at the
// board again.
void WindowPlayer::Drag() {
    constexpr int kSteps = 4;
    if (dragStep_ == 0) PushMouse(SDL_MOUSEBUTTONDOWN, from_.x, from_.y);
    else if (dragStep_ <= kSteps) {
        const engine::Vec2 at = from_ + (to_ - from_) * (float(dragStep_) / kSteps);
        PushMouse(SDL_MOUSEMOTION, at.x, at.y);
    } else {
        PushMouse(SDL_MOUSEBUTTONUP, to_.x, to_.y);
        dragStep_ = -1;
        return;
    }
    ++dragStep_;
}

// ---- LevelOneInWindow

engine::sdl::AppOptions LevelWindowOptions(int w, int h, const std::string& userFolder) {
    engine::sdl::AppOptions options;
    options.width = w, options.height = h;
    options.offscreen = true;
    options.audio = false;
    // At 60 frames a second this is 150 seconds, the limit for a run that never reaches the win
    // panel.
    options.frames = 60 * 150;
    options.userFolder = userFolder;
    return options;
}

void OpenTheMap() {
    game::GameBoot::RegisterAll();
    // The fixed seed is set before the scene loads, so the scene's random numbers are the same in
    // each run.
    engine::Random::InitState(7);
    engine::SceneManager::LoadSceneNow("velmoraditu");
}

LevelOneInWindow::LevelOneInWindow(const SDL_Rect& playArea, int panelFrames) : area_(playArea), panelFrames_(panelFrames) {
    player.offset = {float(playArea.x), float(playArea.y)};
    // Some of the board's guards read the wall clock: a virtual one, advancing with the frames, plays
    // the same game however fast the frames are painted.
    engine::Clock::UseVirtualWallClock(1704110400000, 0);  // 2024-01-01 12:00 UTC
    engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "level-one-player", [this] { BetweenFrames(); });
}

// The hook holds a pointer to this object, so it must be gone before the object is.
LevelOneInWindow::~LevelOneInWindow() { engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "level-one-player"); }

void LevelOneInWindow::BetweenFrames() {
    ++frame;
    const auto tap = [](engine::Vec2 p) {
        PushMouse(SDL_MOUSEBUTTONDOWN, p.x, p.y);
        PushMouse(SDL_MOUSEBUTTONUP, p.x, p.y);
    };
    if (frame == 30) tap(At540(406, 605));  // level 1's button on the level map
    if (frame == 70) {  // its start panel's Play, 250 reference pixels below the centre
        tapped = OpenPanel() == "PlayPanel";
        // On this 960 high layout 250 reference pixels are 187.5, and 480 + 187.5 gives about 668.
        tap(At540(270, 668));
    }
    if (game::GameManager::instance.TryGet()) {
        boardSeen = true;
        const game::GameUI* ui = game::GameUI::instance.TryGet();
        // A negative value means not noted yet, so only the first frame of the win is recorded.
        if (ui && ui->isWin && movesAtWin < 0) movesAtWin = game::DatavelmoraManager::moveStep();
        if (OpenPanel() == "WinPanel") {
            if (shownAt < 0) shownAt = frame;
            // With the panel first seen at frame 3000 and 60 panel frames, the run ends at 3060.
            if (frame - shownAt == panelFrames_) engine::Engine::Quit();  // long after the panel's opening
        } else if (!player.stuck) {
            player.Tick();
        }
        // A cascade runs from a swap's drag until the board, having moved, rests again.
        if (player.swaps != swapsSeen_) cascading_ = true, moved_ = false;
        else if (cascading_ && !player.dragging() && !WindowPlayer::Ready()) moved_ = true;
        else if (cascading_ && moved_ && WindowPlayer::Ready()) cascading_ = false;
        // Stored after the comparison, so a swap begun by this frame's Tick is noticed at once.
        // The board can still look at rest just after the release; moved_ keeps the cascade from
        // ending there.
        swapsSeen_ = player.swaps;
    }
    if (onFrame) onFrame(frame);
}

LevelOneInWindow::Stage LevelOneInWindow::stage() const {
    if (!game::GameManager::instance.TryGet()) return Stage::Other;
    // The panel is asked before isWin, so the time between winning and the panel is Other. Cascade
    // comes before Ready because a swap just begun may find the board still resting.
    if (OpenPanel() == "WinPanel") return Stage::WinPanel;
    const game::GameUI* ui = game::GameUI::instance.TryGet();
    if (!ui || ui->isWin) return Stage::Other;
    if (cascading_) return Stage::Cascade;
    return WindowPlayer::Ready() ? Stage::Idle : Stage::Other;
}

engine::Vec2 LevelOneInWindow::At540(float x, float y) const {
    // The layout fits the phone's whole into the play area, which is no narrower than a tall phone.
    const float scale = std::min(float(area_.w) / 540, float(area_.h) / 960);
    // Offsets from the centre are scaled, not the corner: in a 1080 x 960 area at 0, 0 the scale
    // is 1 and (406, 605) lands on (676, 605).
    return {float(area_.x) + float(area_.w) / 2 + (x - 270) * scale, float(area_.y) + float(area_.h) / 2 + (y - 480) * scale};
}

} // namespace sdltest
