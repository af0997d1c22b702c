// Level 14's specials in the window: every pair of kinds swapped and a colour bomb tapped, with no
// picture drawn by the placeholder painter (it logs each one it stands in for); a colour bomb's beams
// in the screenshot a few frames after its tap; and, with the debug switch stored on, a colour bomb
// made by a key and a tap.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "WindowPlayer.h"
#include "board_ui/GameUI.h"
#include "bridge/velmorasdk.h"
#include "data/DataGameObj.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/sdl/PlaceholderArt.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "support/TestEnvironment.h"

namespace {

using game::Obj;
using game::SkilltarvinType;
using sdltest::PushMouse;
using sdltest::ReadText;

constexpr int kLevel = 14;

engine::Vec2 Pixel(int row, int col) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(game::DatavelmoraManager::GetPositionByRowCol(row, col));
    return {s.x, s.y};
}

// The board takes a touch, nothing on it moves, and no effect or token shows.
bool Idle() {
    const game::GameManager* m = game::GameManager::instance.TryGet();
    const game::GameUI* ui = game::GameUI::instance.TryGet();
    if (!m || !ui || !m->startRoutine || m->Starting() || m->wait || m->gamePaused || m->shufflePlayIng || m->skillPlayIng ||
        m->CheckQuic() || ui->isWin || ui->isPaused || ui->bsendskilling)
        return false;
    if (const game::DropManager* drops = game::DropManager::instance.TryGet(); drops && drops->Running()) return false;
    if (game::FxGeneration::Playing()) return false;
    if (const game::FlyGenervelmoraation* fly = game::FlyGenervelmoraation::instance.TryGet(); fly && fly->Flying() > 0) return false;
    const game::ObjGevelmoraneration& grid = *game::ObjGevelmoraneration::instance;
    for (int row = 0; row < grid.objArray.rows(); ++row)
        for (int col = 0; col < grid.objArray.cols(); ++col)
            if (const Obj* p = grid.PieceAt(row, col); p && (p->data.objState() != game::ObjState::None || !p->dropPath.empty()))
                return false;
    return true;
}

bool PlainCandy(const Obj* p) {
    return p && p->data.type < 6 && p->data.skillType == SkilltarvinType::None && p->data.b_Change &&
           game::DataGameObj::Instance().GetKeyAndType(p->data.key, game::DataGameObjType::b_Change) == "1";
}

// Two plain candies side by side, from the middle of the board outwards; the second is right of the
// first.
std::optional<std::pair<Obj*, Obj*>> PlainPair() {
    const game::ObjGevelmoraneration& grid = *game::ObjGevelmoraneration::instance;
    const int rows = grid.objArray.rows(), cols = grid.objArray.cols();
    for (int d = 0; d < rows; ++d)
        for (int row : {rows / 2 - d, rows / 2 + d})
            for (int col = 0; col + 1 < cols; ++col)
                if (row >= 0 && row < rows && PlainCandy(grid.PieceAt(row, col)) && PlainCandy(grid.PieceAt(row, col + 1)))
                    return std::pair{grid.PieceAt(row, col), grid.PieceAt(row, col + 1)};
    return std::nullopt;
}

// A fresh store of the game's user folder: level 14 selected, the debug switch stored as asked.
void WriteStore(const std::string& folder, bool debugSwitch) {
    engine::Prefs::OpenFile(folder + "prefs.db");
    game::UserData::DB_PassLevel(kLevel);
    game::UserData::DB_SelectLevel(kLevel);
    if (debugSwitch) engine::Prefs::SetString(game::velmorasdk::kDebugKey, "1");
    engine::Prefs::Close();
}

// Runs the game offscreen on a fresh store of level 14 for `frames` frames with a screenshot of the
// last; false when it failed. `err` takes its stderr.
bool RunLevel14(const std::string& name, int frames, const std::string& args, bool debugSwitch, std::string& shot,
                std::string& err) {
    const std::string dir = sdltest::ScratchFolder(name);
    WriteStore(dir, debugSwitch);
    shot = dir + "shot.png";
    const std::string cmd = "GAME_USER_DIR=" + dir + " timeout 180 " + CANDY_EXE + " --offscreen --no-audio --frames " +
                            std::to_string(frames) + " --screenshot " + shot + " " + args + " 2>" + dir + "stderr.txt";
    const int status = std::system(cmd.c_str());
    err = ReadText(dir + "stderr.txt");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The pixels of the board's area in the colours of a colour bomb's beam (white at the bomb, pink
// towards the head): a pink that no candy of level 14 has.
int BeamPixels(SDL_Surface* shot) {
    int n = 0;
    for (int y = 300; y < 740; ++y)
        for (int x = 55; x < 485; ++x) {
            const sdltest::Rgb p = sdltest::PixelAt(shot, x, y);
            n += p.r > 225 && p.g > 140 && p.g < 215 && p.b > 200 && p.b - p.g > 15;
        }
    return n;
}

std::vector<std::string> PlaceholderLines(const std::string& err) {
    std::vector<std::string> lines;
    for (size_t at = err.find(engine::sdl::PlaceholderArt::kLogPrefix); at != std::string::npos;
         at = err.find(engine::sdl::PlaceholderArt::kLogPrefix, at + 1))
        lines.push_back(err.substr(at, err.find('\n', at) - at));
    return lines;
}

} // namespace

// Each pair is laid on two candies side by side and swapped with a drag once the board is idle (no
// effect shows, no token flies); then a colour bomb is laid and tapped. The level is kept from being
// won, so every press plays on one board; a small window paints faster, with the same pictures.
TEST(EffectsWindow, EveryPairAndAColourBombOnLevel14DrawOnlyTheirArt) {
    const std::string dir = sdltest::ScratchFolder("effects-every-pair");
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
    engine::sdl::AppOptions options;
    options.offscreen = true;
    options.audio = false;
    options.width = 270, options.height = 480;
    options.frames = 60 * 200;  // far more than the plays need; the run ends itself after the last
    options.userFolder = dir + "user";
    std::vector<std::string> placeholders;
    engine::Log::SetListener([&](engine::LogLevel, const std::string& line) {
        if (line.find(engine::sdl::PlaceholderArt::kLogPrefix) != std::string::npos) placeholders.push_back(line);
    });
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    game::GameBoot::RegisterAll();
    engine::Random::InitState(7);
    game::UserData::DB_SelectLevel(kLevel);
    engine::SceneManager::LoadSceneNow("velmoragamein");

    using K = SkilltarvinType;
    const std::vector<std::pair<K, K>> pairs = {
        {K::C_SKILL, K::C_SKILL}, {K::C_SKILL, K::H_SKILL}, {K::C_SKILL, K::L_SKILL}, {K::C_SKILL, K::V_SKILL}, {K::C_SKILL, K::X_SKILL},
        {K::H_SKILL, K::H_SKILL}, {K::H_SKILL, K::L_SKILL}, {K::H_SKILL, K::V_SKILL}, {K::H_SKILL, K::X_SKILL}, {K::L_SKILL, K::L_SKILL},
        {K::L_SKILL, K::V_SKILL}, {K::L_SKILL, K::X_SKILL}, {K::V_SKILL, K::V_SKILL}, {K::V_SKILL, K::X_SKILL}, {K::X_SKILL, K::X_SKILL},
    };
    const engine::Vec2 offset{float(app.playArea().x), float(app.playArea().y)};
    size_t next = 0;        // the next pair; pairs.size(): the colour bomb alone
    int step = 0;           // frames into the current press (0: waiting for an idle board)
    int fired = 0, after = 0;
    bool laid = false, pressed = false;
    int movesBefore = 0;
    engine::Vec2 from, to;
    std::vector<std::string> faults;
    engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "player", [&] {
        game::GameUI* ui = game::GameUI::instance.TryGet();
        if (!game::GameManager::instance.TryGet() || !ui) return;
        ui->bwins = false;  // the level is not won meanwhile: every press plays on the one board
        if (step > 0) {
            // The drag: down, four moves, up; a tap: down, a move on the spot, up.
            const engine::Vec2 at = from + (to - from) * (float(std::min(step, 4)) / 4);
            if (step <= 4) PushMouse(SDL_MOUSEMOTION, at.x, at.y);
            else {
                PushMouse(SDL_MOUSEBUTTONUP, to.x, to.y);
                step = 0;
                after = 2;  // the release reaches the board a frame later
                ++fired;
                return;
            }
            ++step;
            return;
        }
        if (after > 0) {
            --after;
            return;
        }
        if (!Idle()) return;
        if (pressed && game::DatavelmoraManager::moveStep() == movesBefore)
            faults.push_back("press " + std::to_string(next) + " spent no move");
        pressed = false;
        if (next > pairs.size()) {
            engine::Engine::Quit();
            return;
        }
        if (!laid) {
            // The specials are laid first and pressed once the board is idle again.
            const std::optional<std::pair<Obj*, Obj*>> cells = PlainPair();
            if (!cells) {
                faults.push_back("no two plain candies side by side for press " + std::to_string(next));
                engine::Engine::Quit();
                return;
            }
            Obj& a = *cells->first;
            Obj& b = *cells->second;
            from = offset + Pixel(int(a.data.pos.x), int(a.data.pos.y));
            to = offset + Pixel(int(b.data.pos.x), int(b.data.pos.y));
            if (next < pairs.size()) {
                a.ChangevelmoraToSkill(pairs[next].first, true, 1, false, false);
                b.ChangevelmoraToSkill(pairs[next].second, true, 1, false, false);
            } else {
                a.ChangevelmoraToSkill(K::C_SKILL, true, 1, false, false);
                to = from;
            }
            laid = true;
            return;
        }
        laid = false;
        ++next;
        pressed = true;
        movesBefore = game::DatavelmoraManager::moveStep();
        PushMouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
        step = to.x == from.x && to.y == from.y ? 4 : 1;
    });
    EXPECT_EQ(app.Run(), 0);
    engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "player");
    engine::Log::SetListener({});
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_EQ(fired, int(pairs.size()) + 1) << "presses made before the run ended";
    for (const std::string& p : placeholders) ADD_FAILURE() << p;
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
}

// The colour bomb of level 14's sixth row, fourth column, tapped: 0.5 s later its beams reach out over
// the board; before the tap none shows.
TEST(EffectsWindow, AColourBombTappedOnLevel14ShowsItsBeams) {
    std::string shot, err;
    ASSERT_TRUE(RunLevel14("effects-bomb-before", 299, "", false, shot, err)) << err;
    SDL_Surface* before = IMG_Load(shot.c_str());
    ASSERT_NE(before, nullptr) << IMG_GetError();
    ASSERT_TRUE(RunLevel14("effects-bomb-beams", 330, "--tap 222,470@300", false, shot, err)) << err;
    SDL_Surface* beams = IMG_Load(shot.c_str());
    ASSERT_NE(beams, nullptr) << IMG_GetError();
    EXPECT_LT(BeamPixels(before), 50);
    EXPECT_GT(BeamPixels(beams), 1000);
    for (const std::string& p : PlaceholderLines(err)) ADD_FAILURE() << p;
    SDL_FreeSurface(before);
    SDL_FreeSurface(beams);
}

// With the debug switch stored on, C and a tap on the red candy of the top row's third cell make it a
// colour bomb; with the switch off the same key and tap leave the candy.
TEST(EffectsWindow, TheCKeyAndATapMakeAColourBombWithTheSwitchOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        std::string shot, err;
        ASSERT_TRUE(RunLevel14(on ? "effects-key-on" : "effects-key-off", 320, "--key c@300 --tap 175,330@305", on, shot, err)) << err;
        SDL_Surface* s = IMG_Load(shot.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        // The bomb's chocolate where the red candy was.
        const sdltest::Rgb p = sdltest::PixelAt(s, 175, 335);
        const bool red = p.r > 200 && p.g < 100 && p.b < 110;
        const bool chocolate = p.r < 150 && p.g < 100 && p.b < 80;
        EXPECT_EQ(red, !on) << p.r << "," << p.g << "," << p.b;
        EXPECT_EQ(chocolate, on) << p.r << "," << p.g << "," << p.b;
        SDL_FreeSurface(s);
    }
}
