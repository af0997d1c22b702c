// A 9 x 9 board without moves: the hint search, every kind of move tried in the order of preference
// with every piece and each neighbour, and nothing found (under 0.1 ms); then the shuffle that such a
// board gets, its 81 pieces dealt anew (under 1 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "board/ObjGevelmoraneration.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "flow/GameManager.h"
#include "pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "shell/GameBoot.h"
#include "shell/SceneType.h"

namespace {

using game::Obj;
using game::ObjGevelmoraneration;
using game::ObjList;
using game::SkilltarvinType;
using game::Ulti;

// Level 1 started, its candies recoloured so that no swap lines anything up or closes a square.
bool StartDeadBoard(engine::headless::HeadlessRunner& runner) {
    engine::Engine::Reset();
    engine::Statics::ResetAll();
    engine::Log::SetEcho(false);
    engine::Prefs::UseMemory();
    engine::Clock::Reset();
    engine::Clock::UseVirtualWallClock(1773576000000, 0);
    const char* folder = std::getenv("GAME_DATA");
    engine::DataFolder::SetRoot(folder ? std::string(folder)
                                       : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data").string());
    engine::Screen::SetSize(540, 960);
    game::GameBoot::RegisterAll();
    game::UserData::DB_SelectLevel(1);
    engine::SceneManager::LoadSceneNow(game::SceneName(game::SceneType::velmoragamein));
    runner.RunFrame();
    if (!game::GameManager::instance || game::GameManager::instance->startError) return false;
    const ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    const char* keys[5] = {"A", "B", "C", "D", "E"};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            Obj* piece = grid.PieceAt(r, c);
            if (!piece || piece->data.objState() != game::ObjState::None || Ulti::CheckObjNull_Top(r, c, false))
                return false;  // every piece idle and uncovered, so that every run is walked
            piece->data.type = (r + 2 * c) % 5;
            piece->data.key = keys[piece->data.type];
        }
    return true;
}

// The hint search: columns from the left, each from the bottom up; special pairs, then the shapes of
// the colour bomb, T, plane and row special, then a plain line. Each piece's neighbours are listed
// once (below, above, left, right; every piece here is a candy). True when a move was found.
bool HintSearch(const ObjGevelmoraneration& grid, ObjList& warn) {
    std::vector<std::pair<Obj*, Obj*>> pairs;
    pairs.reserve(4 * 81);
    for (int c = 0; c < grid.objArray.cols(); ++c)
        for (int r = 0; r < grid.objArray.rows(); ++r)
            if (Obj* piece = grid.PieceAt(r, c)) {
                if (piece->data.skillType != SkilltarvinType::None)
                    for (const auto& other : Ulti::GetObjGround_SKill(piece))
                        if (grid.PD_CanRemoveAndSkill(piece, other.TryGet(), warn, 2)) return true;
                if (const auto around = Ulti::GetObjGround_NoTypeXIAOYU5(piece))
                    for (const auto& other : *around) pairs.emplace_back(piece, other.TryGet());
            }
    for (SkilltarvinType kind : {SkilltarvinType::C_SKILL, SkilltarvinType::T_SKILL, SkilltarvinType::X_SKILL,
                                 SkilltarvinType::H_SKILL})
        for (const auto& [obj1, obj2] : pairs)
            if (grid.PD_CanRemoveSkill(obj1, obj2, warn, kind)) return true;
    for (const auto& [obj1, obj2] : pairs)
        if (obj1->data.type <= 5 && grid.GetTipList(obj1, obj2, warn, 2)) return true;
    return false;
}

void BM_HintSearchOnABoardWithoutMoves(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!StartDeadBoard(runner)) return state.SkipWithError("level 1 did not start");
    const ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    ObjList warn;
    bool found = false;
    for (auto _ : state) {
        found = HintSearch(grid, warn) || found;
        benchmark::DoNotOptimize(found);
    }
    if (found) state.SkipWithError("the board has a move");
    engine::Engine::Reset();
}
BENCHMARK(BM_HintSearchOnABoardWithoutMoves)->Unit(benchmark::kMicrosecond);

// The deal of the shuffle: the pool, the junction, the planted move and the rest dealt, as the request
// runs it up to the pieces' moves; each round deals the board the last round left.
void BM_ShuffleOfAFullBoard(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!StartDeadBoard(runner)) return state.SkipWithError("level 1 did not start");
    ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    game::GameManager& manager = *game::GameManager::instance;
    for (auto _ : state) {
        if (!grid.xipai()) return state.SkipWithError("the shuffle was refused");
        state.PauseTiming();
        grid.shuffleRoutine.Stop();
        manager.shufflePlayIng = false;
        state.ResumeTiming();
    }
    if (manager.wait) state.SkipWithError("the board was lost");
    engine::Engine::Reset();
}
BENCHMARK(BM_ShuffleOfAFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
