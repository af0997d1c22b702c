// Loading the configuration tables: the whole shipped set from the data folder, and one table of
// 10,000 rows (which must load in well under 20 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BenchGame.h"
#include "data/DataGameObj.h"
#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "data/TableCatalog.h"
#include "data/TableText.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "platform/core/Statics.h"

namespace {

void UseShippedData() {
    engine::Prefs::UseMemory();
    engine::DataFolder::SetRoot(bench::ShippedDataFolder());
}

// A piece table of n rows, every column filled the way the shipped rows are.
std::string PieceTable(int n) {
    std::string text = "Piece table\nkey|type|clearkey|...";
    for (int i = 0; i < n; ++i) {
        const std::string key = "K" + std::to_string(i);
        text += "\n" + key + "|" + std::to_string(i % 200) + "|" + key + "|red||0|1000|1|1|1|0|0|1|0|1||crush|obj_berrybox";
    }
    return text;
}

void BM_LoadAllShippedTables(benchmark::State& state) {
    UseShippedData();
    for (auto _ : state) {
        engine::Statics::ResetAll();
        game::TableCatalog::LoadAll();
    }
    engine::Statics::ResetAll();
}
BENCHMARK(BM_LoadAllShippedTables)->Unit(benchmark::kMicrosecond);

void BM_ParseTenThousandRows(benchmark::State& state) {
    const std::string text = PieceTable(10000);
    for (auto _ : state) benchmark::DoNotOptimize(game::TableText::Parse(text, 18, false, "DataGameObj"));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseTenThousandRows)->Unit(benchmark::kMillisecond);

// The whole road of a 10,000-row table: read the file, unwrap the record, parse, first lookup.
void BM_LoadTenThousandRowTable(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("tables_bench_" + std::to_string(getpid()));
    fs::create_directories(folder / "velmora");
    std::ofstream(folder / "velmora" / game::MyvelmoraData::TableFileName("DataGameObj"), std::ios::binary)
        << game::DataPacker::Wrap(PieceTable(10000));
    engine::Prefs::UseMemory();
    engine::DataFolder::SetRoot(folder.string());
    for (auto _ : state) {
        engine::Statics::ResetAll();
        benchmark::DoNotOptimize(game::Singleton<game::DataGameObj>::Instance().GetKeyAndType_Int("K9999", game::DataGameObjType::type));
    }
    engine::Statics::ResetAll();
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadTenThousandRowTable)->Unit(benchmark::kMillisecond);

} // namespace
