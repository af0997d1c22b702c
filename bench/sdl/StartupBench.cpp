// Start-up of the game window: exec to the end of a one-frame offscreen run of the game, against the
// same for a bare SDL program that paints one frame with the same renderer, in one run, as a ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Milliseconds from spawning the program to its exit; negative when it failed.
double TimedRun(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// Each iteration runs the bare program and the game once; the counters are the mean times and their ratio.
void BM_StartupToFirstFrameVersusBareSdl(benchmark::State& state) {
    char tmpl[] = "/tmp/candy-startup-XXXXXX";
    std::string user = mkdtemp(tmpl) ? tmpl : "/tmp";
    const std::vector<std::string> env = {"GAME_USER_DIR=" + user};
    const std::vector<std::string> game = {CANDY_EXE, "--offscreen", "--no-audio", "--frames", "1"};
    const std::vector<std::string> bare = {BARE_WINDOW_EXE};
    TimedRun(game, env);  // the first launch makes the store; measured launches are the usual ones
    double gameMs = 0, bareMs = 0;
    int runs = 0;
    for (auto _ : state) {
        double b = TimedRun(bare, env), g = TimedRun(game, env);
        if (b < 0 || g < 0) {
            state.SkipWithError("a run failed");
            break;
        }
        bareMs += b, gameMs += g, ++runs;
    }
    if (runs > 0) {
        state.counters["game_ms"] = gameMs / runs;
        state.counters["bare_ms"] = bareMs / runs;
        state.counters["ratio"] = gameMs / bareMs;
    }
    std::error_code ec;
    std::filesystem::remove_all(user, ec);
}
BENCHMARK(BM_StartupToFirstFrameVersusBareSdl)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
