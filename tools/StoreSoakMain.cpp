// Kill soak of the stored values: runs a store driver (the game's store, committing a frame of
// writes after another) and kills it with SIGKILL at a random moment, many times, then checks the
// file: SQLite's integrity check, no frame torn (every key of a frame holds the same frame number),
// no frame lost (the last frame the driver reported committed is there), nothing set aside.
//
//   store_soak [--runs N] [--seed S] [--max-ms M]   soak in a temporary folder, removed at the end
//   store_soak drive <store>                        the driver (started by the soak)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/Prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

constexpr int kKeysPerFrame = 8;

std::string Key(int k) { return "soak" + std::to_string(k); }

// Frames of writes until killed: each frame sets every key to the frame number (and a payload that
// changes size), commits, and reports the frame on stdout once the commit returned.
int Drive(const std::string& store) {
    engine::Log::SetEcho(false);
    Prefs::OpenFile(store);
    if (Prefs::FilePath().empty()) return 3;
    for (int frame = Prefs::GetInt(Key(0)) + 1;; ++frame) {
        for (int k = 0; k < kKeysPerFrame; ++k) Prefs::SetInt(Key(k), frame);
        Prefs::SetString("payload", std::string(size_t(frame % 997), char('a' + frame % 26)));
        Prefs::Commit();
        if (Prefs::HasPendingChanges()) continue;  // not written (busy): not reported
        std::printf("%d\n", frame);
        std::fflush(stdout);
    }
}

// What a look at the file after a kill found.
struct Verdict {
    bool corrupt = false;
    bool torn = false;
    int frame = 0;  // the frame the file holds (0: none yet)
};

Verdict Inspect(const std::string& store) {
    Verdict v;
    if (!fs::exists(store)) return v;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        v.corrupt = true;
        sqlite3_close(db);
        return v;
    }
    auto one = [&](const std::string& sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
        int rc = ok ? sqlite3_step(st) : SQLITE_ERROR;
        ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
        out = rc == SQLITE_ROW && sqlite3_column_text(st, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
        sqlite3_finalize(st);
        return ok;
    };
    std::string check, tables;
    if (!one("PRAGMA integrity_check", check) || check != "ok") v.corrupt = true;
    if (!v.corrupt && one("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'", tables) && tables == "1") {
        std::string first;
        for (int k = 0; k < kKeysPerFrame; ++k) {
            std::string value;
            one("SELECT int_value FROM prefs WHERE key = '" + Key(k) + "'", value);
            if (k == 0) first = value;
            else if (value != first) v.torn = true;
        }
        v.frame = first.empty() ? 0 : std::atoi(first.c_str());
    }
    sqlite3_close(db);
    return v;
}

bool SetAside(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().find(".broken-") != std::string::npos) return true;
    return false;
}

// One run: the driver started, killed after `ms` milliseconds; the last frame it reported.
int RunAndKill(const char* self, const std::string& store, int ms) {
    int out[2];
    if (pipe(out) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl("/proc/self/exe", self, "drive", store.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    int reported = 0;
    std::string pending;
    auto drain = [&](int timeoutMs) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[4096];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) return false;
        pending.append(buf, size_t(n));
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1))
            reported = std::atoi(pending.substr(0, nl).c_str());
        return true;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now())
        drain(int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (drain(0)) {
    }
    close(out[0]);
    return reported;
}

int Soak(const char* self, int runs, uint32_t seed, int maxMs) {
    char tmpl[] = "/tmp/store-soak-XXXXXX";
    if (!mkdtemp(tmpl)) return 2;
    const fs::path folder = tmpl;
    const std::string store = (folder / "prefs.db").string();
    engine::SystemRandom random{int32_t(seed)};
    int corrupt = 0, torn = 0, lost = 0, asides = 0, frames = 0;
    for (int run = 0; run < runs; ++run) {
        if (run % 10 == 0) {  // now and then a first launch, killed while it makes the store
            std::error_code ec;
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(store + suffix, ec);
        }
        const int ms = 1 + random.Next(maxMs);
        const int reported = RunAndKill(self, store, ms);
        const Verdict v = Inspect(store);
        const bool aside = SetAside(folder);
        corrupt += v.corrupt;
        torn += v.torn;
        lost += v.frame < reported;
        asides += aside;
        frames += std::max(0, reported);
        if (v.corrupt || v.torn || v.frame < reported || aside)
            std::fprintf(stderr, "run %d (killed after %d ms): reported frame %d, file holds %d%s%s%s\n", run, ms, reported,
                         v.frame, v.corrupt ? ", corrupt" : "", v.torn ? ", torn" : "", aside ? ", set aside" : "");
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf("runs: %d, frames committed: %d, corrupt stores: %d, torn frames: %d, lost frames: %d, set aside: %d\n",
                runs, frames, corrupt, torn, lost, asides);
    return corrupt + torn + lost + asides == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "drive") == 0) return Drive(argv[2]);
    int runs = 200, maxMs = 60;
    uint32_t seed = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0) seed = uint32_t(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--max-ms") == 0) maxMs = std::atoi(argv[i + 1]);
    }
    if (runs < 1 || maxMs < 1 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: store_soak [--runs N] [--seed S] [--max-ms M]\n");
        return 2;
    }
    std::printf("seed %u\n", seed);
    return Soak(argv[0], runs, seed, maxMs);
}
