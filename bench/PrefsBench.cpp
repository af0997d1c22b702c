// Stored values: what the end-of-frame commit costs on a file store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Prefs.h"

namespace {

using engine::Prefs;

// A file store in a fresh temporary folder for the length of one benchmark run.
class TempStore {
public:
    TempStore() {
        char tmpl[] = "/tmp/prefs-bench-XXXXXX";
        if (mkdtemp(tmpl)) dir_ = tmpl;
        engine::Log::SetEcho(true);
        Prefs::OpenFile(dir_ + "/user/prefs.db");
    }
    ~TempStore() {
        Prefs::UseMemory();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

std::vector<std::string> LevelKeys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("Velmoralstart3" + std::to_string(i + 1));
    return keys;
}

// The commit of a frame that wrote 1,000 values (only the commit is timed).
void BM_Commit1000Writes(benchmark::State& state) {
    TempStore store;
    const auto keys = LevelKeys(1000);
    const int64_t commits = Prefs::CommitCount();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < 1000; ++i) Prefs::SetInt(keys[size_t(i)], round * 1000 + i);
        state.ResumeTiming();
        Prefs::Commit();
    }
    state.counters["transactions/frame"] = double(Prefs::CommitCount() - commits) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Commit1000Writes)->Unit(benchmark::kMicrosecond);

// A whole busy frame: 1,000 writes to memory and their commit.
void BM_Frame1000WritesAndCommit(benchmark::State& state) {
    TempStore store;
    const auto keys = LevelKeys(1000);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 1000; ++i) Prefs::SetInt(keys[size_t(i)], round * 1000 + i);
        Prefs::Commit();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000WritesAndCommit)->Unit(benchmark::kMicrosecond);

// An ordinary frame that changed one value, in a store of 1,000 values.
void BM_CommitOneWrite(benchmark::State& state) {
    TempStore store;
    const auto keys = LevelKeys(1000);
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetInt(keys[i], 0);
    Prefs::Commit();
    int round = 0;
    for (auto _ : state) {
        Prefs::SetInt("VelmoraCoincd1", ++round);
        Prefs::Commit();
    }
}
BENCHMARK(BM_CommitOneWrite)->Unit(benchmark::kMicrosecond);

// The end of a frame that changed nothing, which is most frames.
void BM_CommitNothingChanged(benchmark::State& state) {
    TempStore store;
    Prefs::SetInt("VelmoraCoincd1", 2000);
    Prefs::Commit();
    for (auto _ : state) Prefs::Commit();
}
BENCHMARK(BM_CommitNothingChanged);

} // namespace
