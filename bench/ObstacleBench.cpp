// The hit step of wrapped + wrapped on a full 12 x 12 board holding nine 2x2 obstacles (plates,
// blockers, piggy banks, grass boxes, strawberry bushes) and a 3x3 lamp: every cell of its area is hit
// in one frame, each obstacle cell's hit walking to its anchor: under 2 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchGame.h"
#include "data/Ulti.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

constexpr int kSize = 12;
constexpr int kCentre = 5;

struct Obstacle {
    int row, col;  // the anchor, the top-left cell
    const char* key;
    int side = 2;
};
constexpr Obstacle kObstacles[] = {{1, 1, "NPANZI"}, {9, 4, "NBQL"}, {9, 7, "NTM"},  {6, 1, "NCX"},   {6, 8, "CM"},
                                   {3, 1, "NPANZI"}, {3, 4, "NBQL"}, {3, 7, "NTM"},  {11, 10, "NCX"}, {11, 0, "NCD1", 3}};

// The obstacle over a cell and the cell's mark in it ("1" the anchor; "2" to "4" the other cells of a
// 2x2 from its top-right one, "2" every other cell of the lamp).
const Obstacle* Over(int row, int col, std::string& mark) {
    for (const Obstacle& o : kObstacles)
        if (row <= o.row && row > o.row - o.side && col >= o.col && col < o.col + o.side) {
            mark = o.side == 2 ? std::to_string(1 + (col - o.col) + 2 * (o.row - row)) : row == o.row && col == o.col ? "1" : "2";
            return &o;
        }
    return nullptr;
}

std::string Key(int row, int col) { return std::string(1, bench::NoMatchColour(row, col)); }

// The board before the step: the obstacles set up anew on their cells, candies elsewhere, the pair's
// cells emptied as the combination leaves them.
void Lay(testsupport::BoardHarness& board) {
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            std::string mark;
            const Obstacle* o = Over(row, col, mark);
            board.PutPiece(row, col, o ? o->key : Key(row, col));
        }
    board.Empty(kCentre, kCentre);
    board.Empty(kCentre, kCentre + 1);
    board.game().RunFrames(1);  // the replaced pieces' objects go
}

void BM_WrappedPairHitStepAmongNineObstaclesAndALamp(benchmark::State& state) {
    std::string picture;
    for (int row = kSize - 1; row >= 0; --row)
        for (int col = 0; col < kSize; ++col) {
            std::string mark;
            const Obstacle* o = Over(row, col, mark);
            picture += (o ? std::string(o->key) + "#" + mark + "#@#@#" : Key(row, col)) + (col + 1 < kSize ? " " : "\n");
        }
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel(picture));
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    game::SkillManager& skills = board.skills();
    int64_t hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Lay(board);
        state.ResumeTiming();
        const std::vector<engine::Vec2> area = game::Ulti::GetObjBigGround_Tian9_9(kCentre, kCentre);
        for (const engine::Vec2& cell : area)
            if (game::Obj* piece = board.PieceAt(int(cell.x), int(cell.y))) {
                skills.RemoveObj(piece, nullptr, game::SkilltarvinType::L_SKILL, "TT1712345678901");
                ++hits;
            }
        state.PauseTiming();
        board.RunUntilStill(10);
        state.ResumeTiming();
    }
    state.counters["cells hit"] = benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WrappedPairHitStepAmongNineObstaclesAndALamp)->Unit(benchmark::kMicrosecond);

} // namespace
