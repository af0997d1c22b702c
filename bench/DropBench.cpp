// One drop pass on a 12 x 12 board whose top six rows are empty: every piece plans its fall (none
// can move), then one refill batch fills the 72 empty cells with the assist shapes at work (the meter
// at 3.0), and the new pieces start their falls. It must stay under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "BenchGame.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/io/Json.h"
#include "shell/SceneType.h"

namespace {

namespace fs = std::filesystem;
constexpr int kLevel = 900;  // a level number the game does not ship
constexpr int kSize = 12;

std::string HalfEmptyLevel() {
    engine::Json floor, pieces;
    for (int r = 0; r < kSize; ++r) {
        engine::Json floorRow, pieceRow;
        for (int c = 0; c < kSize; ++c) {
            floorRow.push_back("X");
            // Rows listed from the top: the top six start empty, the rest random candies.
            pieceRow.push_back(r < kSize / 2 ? "@#@#0#G#" : "@#@#0#@#");
        }
        floor.push_back(floorRow);
        pieces.push_back(pieceRow);
    }
    engine::Json none;
    for (int r = 0; r < kSize; ++r) none.push_back(std::vector<std::string>(kSize, "N"));
    const engine::Json level = {
        {"name", "bench"},
        {"settings", {{"moves", 20}, {"type", 9}, {"target", {{{"A", 10}}}}}},
        {"spawnWeights", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}}},
        {"board",
         {{"size", {{"width", kSize}, {"height", kSize}}}, {"floor", floor}, {"cover", none}, {"underTile", none},
          {"pieces", pieces}, {"collectables", none}, {"portals", none}}}};
    return level.dump();
}

// The shipped data folder with the bench level added.
std::string DataWithLevel() {
    const fs::path from = bench::ShippedDataFolder();
    const fs::path to = fs::temp_directory_path() / ("drop_bench_" + std::to_string(::getpid()));
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    std::ofstream(to / std::string(game::MyvelmoraData::kLevelFolder) / game::MyvelmoraData::LevelFileName(kLevel),
                  std::ios::binary)
        << game::DataPacker::Wrap(HalfEmptyLevel());
    return to.string();
}

void BM_DropPassWithRefillAndAssist(benchmark::State& state) {
    const std::string folder = DataWithLevel();
    bench::StartGame(folder);
    game::UserData::DB_SelectLevel(kLevel);
    engine::headless::HeadlessRunner runner;
    const std::string scene = game::SceneName(game::SceneType::velmoragamein);
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::LoadSceneNow(scene);
        runner.RunFrame();  // the board is built; its first pass would come 0.4 s later
        game::levelmanagersCandy::DropCreateSkill = 3.0f;
        game::ObjGevelmoraneration& grid = *game::ObjGevelmoraneration::instance;
        state.ResumeTiming();

        std::vector<game::Obj*> moving;
        for (int col = 0; col < kSize; ++col)
            for (int row = 0; row < kSize; ++row)
                if (game::Obj* piece = grid.PieceAt(row, col); piece && piece->FindAllDropPath()) moving.push_back(piece);
        for (game::Obj* piece : moving) piece->DropPath(false);
        game::DropManager::instance->NewNewAddNewObjByCol();

        state.PauseTiming();
        made = grid.PieceAt(kSize - 1, 0) ? 1 : 0;
        state.ResumeTiming();
    }
    if (!game::GameManager::instance || game::GameManager::instance->startError || made != 1)
        state.SkipWithError("the level did not build or refill");
    engine::Engine::Reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_DropPassWithRefillAndAssist)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
