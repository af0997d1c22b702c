// A level played in the window: picked on the map with a tap and started from its start panel, then
// swapped by mouse drags that go through the window's own event queue, move after move, until the win
// panel shows; checked through the game's state and the screenshot of the last frame.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "board_ui/GameUI.h"
#include "data/DataGameObj.h"
#include "play/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"
#include "support/TestEnvironment.h"

namespace {

using game::Obj;
using game::SkilltarvinType;

// A mouse event of the left button at a window pixel, queued for the window's next event pump.
void PushMouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = int(x), e.motion.y = int(y);
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = int(x), e.button.y = int(y);
    }
    SDL_PushEvent(&e);
}

// The open panel of the normal layer, or "".
std::string OpenPanel() {
    std::string top;
    for (const auto& [name, panel] : game::MyUiManager::_1().entries())
        if (panel && panel->gameObject().activeInHierarchy()) top = name;
    return top;
}

// A player at the window: it waits until the board takes a touch and has come to rest, picks the best
// swap it sees and drags it with the mouse, one pixel path over four frames.
class WindowPlayer {
public:
    struct Move {
        int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        int worth = 0;
    };

    int swaps = 0;
    bool stuck = false;  // the board had no move the player could see

    void Tick() {
        if (dragStep_ >= 0) return Drag();
        const game::GameManager* m = game::GameManager::instance.TryGet();
        if (!m || !Playable(*m) || !Resting()) {
            restFrames_ = 0;
            return;
        }
        if (++restFrames_ < 20) return;  // a player looks at a still board for a moment
        const std::optional<Move> move = Best();
        if (!move) {
            stuck = true;
            return;
        }
        from_ = Pixel(move->row1, move->col1);
        to_ = Pixel(move->row2, move->col2);
        dragStep_ = 0;
        restFrames_ = 0;
        ++swaps;
        Drag();
    }

    // The best swap on the board: a pair of specials, then a colour bomb, a row or column clearer, a
    // crossing or a square, a special swapped away, then a plain line; lower rows first.
    static std::optional<Move> Best() {
        const game::ObjGevelmoraneration& grid = *game::ObjGevelmoraneration::instance;
        std::optional<Move> best;
        for (int row = 0; row < grid.objArray.rows(); ++row)
            for (int col = 0; col < grid.objArray.cols(); ++col)
                for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                    const Obj* a = grid.PieceAt(row, col);
                    const Obj* b = grid.PieceAt(row + dr, col + dc);
                    if (!Swappable(a) || !Swappable(b)) continue;
                    const int worth = std::max(Worth(grid, a, b), Worth(grid, b, a));
                    if (worth > 0 && (!best || worth > best->worth)) best = Move{row, col, row + dr, col + dc, worth};
                }
        return best;
    }

private:
    static bool Swappable(const Obj* p) {
        return p && p->data.b_Change && p->data.objState() == game::ObjState::None &&
               game::DataGameObj::Instance().GetKeyAndType(p->data.key, game::DataGameObjType::b_Change) == "1";
    }

    // What moving `a` into `b`'s cell is worth to the player (0: no move).
    static int Worth(const game::ObjGevelmoraneration& grid, const Obj* a, const Obj* b) {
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

    static bool Playable(const game::GameManager& m) {
        if (!m.startRoutine || m.Starting() || m.wait || m.gamePaused || m.shufflePlayIng || m.skillPlayIng ||
            m.CheckQuic())
            return false;
        const game::DropManager* drops = game::DropManager::instance.TryGet();
        if (drops && drops->Running()) return false;
        const game::GameUI* ui = game::GameUI::instance.TryGet();
        return ui && !ui->isWin && !ui->isPaused && !ui->bsendskilling;
    }

    // No piece moves, falls or is being removed.
    static bool Resting() {
        const game::ObjGevelmoraneration& grid = *game::ObjGevelmoraneration::instance;
        for (int row = 0; row < grid.objArray.rows(); ++row)
            for (int col = 0; col < grid.objArray.cols(); ++col)
                if (const Obj* p = grid.PieceAt(row, col))
                    if (p->data.objState() != game::ObjState::None || !p->dropPath.empty()) return false;
        return true;
    }

    static engine::Vec2 Pixel(int row, int col) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(game::DatavelmoraManager::GetPositionByRowCol(row, col));
        return {s.x, s.y};
    }

    void Drag() {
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

    int dragStep_ = -1;
    int restFrames_ = 0;
    engine::Vec2 from_, to_;
};

} // namespace

TEST(BoardWindow, LevelOnePickedOnTheMapIsWonByDraggingInTheWindow) {
    const std::string dir = sdltest::ScratchFolder("board-window-win");
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
    engine::sdl::AppOptions options;
    options.offscreen = true;
    options.audio = false;
    options.frames = 60 * 150;  // far more than the play needs; the run ends itself once the panel shows
    options.userFolder = dir + "user";
    options.screenshot = dir + "win.png";
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    game::GameBoot::RegisterAll();
    engine::Random::InitState(7);
    engine::SceneManager::LoadSceneNow("velmoraditu");

    // Level 1's button on the map sits at (90, 270) of the 540 x 960 window.
    WindowPlayer player;
    int frame = 0, shownAt = -1, movesAtWin = -1;
    bool tapped = false, boardSeen = false;
    engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "player", [&] {
        ++frame;
        if (frame == 30) {
            PushMouse(SDL_MOUSEBUTTONDOWN, 90, 270);
            PushMouse(SDL_MOUSEBUTTONUP, 90, 270);
        }
        // Its start panel's Play, 250 reference pixels below the centre: (270, 668).
        if (frame == 70) {
            tapped = OpenPanel() == "PlayPanel";
            PushMouse(SDL_MOUSEBUTTONDOWN, 270, 668);
            PushMouse(SDL_MOUSEBUTTONUP, 270, 668);
        }
        if (!game::GameManager::instance.TryGet()) return;
        boardSeen = true;
        const game::GameUI* ui = game::GameUI::instance.TryGet();
        if (ui && ui->isWin && movesAtWin < 0) movesAtWin = game::DatavelmoraManager::moveStep();
        if (OpenPanel() == "WinPanel") {
            if (shownAt < 0) shownAt = frame;
            if (frame - shownAt == 90) engine::Engine::Quit();  // long after the panel's opening
            return;
        }
        if (!player.stuck) player.Tick();
    });
    EXPECT_EQ(app.Run(), 0);
    engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "player");
    EXPECT_TRUE(tapped) << "the tap on level 1 did not open its start panel";
    EXPECT_TRUE(boardSeen) << "the tap on level 1 did not open the board";
    EXPECT_FALSE(player.stuck);
    EXPECT_GT(shownAt, 0) << "no win panel after " << player.swaps << " swaps";
    // Every drag was taken as a swap and spent one of level 1's 20 moves.
    EXPECT_EQ(20 - movesAtWin, player.swaps);

    // The last frame shows the panel over the dimmed board: its pale frame, its three gold stars (all
    // won: the bonus turns the moves left into points), the green continue button, and below the
    // panel the board and the mascot darkened by the backdrop.
    SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const auto at = [shot](int x, int y) { return sdltest::PixelAt(shot, x, y); };
    EXPECT_TRUE(at(100, 450).Near({250, 227, 241}, 20)) << "the panel's frame";
    for (const auto& [x, y] : {std::pair{172, 372}, std::pair{270, 357}, std::pair{367, 372}})
        EXPECT_TRUE(at(x, y).Near({255, 210, 58}, 24)) << "the star at " << x;
    EXPECT_TRUE(at(287, 632).Near({88, 195, 56}, 30)) << "the continue button";
    const sdltest::Rgb below = at(270, 800);
    EXPECT_LT(below.r + below.g + below.b, 200) << "the backdrop";
    SDL_FreeSurface(shot);
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
}
