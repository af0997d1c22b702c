// Stored values: kinds and defaults, the file store across runs, frame commits, damaged and busy files,
// two processes on one store.
#include "platform/io/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// A second connection to a store file, as another program (or a later run) would open it.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    void Exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_); }
    int64_t Int(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
        int64_t v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string RandomBytes(size_t n, int32_t seed) {
    engine::SystemRandom r(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = char(r.Next(256));
    return s;
}

int ErrorsLogged() {
    int n = 0;
    for (const auto& line : engine::Log::Recent()) n += line.rfind("error:", 0) == 0;
    return n;
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetEngineServices();
        std::string tmpl = ::testing::TempDir() + "prefs-test-XXXXXX";  // TEST_TMPDIR, or /tmp
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "user" / "prefs.db").string();  // the folder does not exist yet
    }
    void TearDown() override {
        Prefs::UseMemory();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Closes the store and opens its file again, as the next run of the game does.
    void Reopen() {
        Prefs::Close();
        Prefs::UseMemory();
        Prefs::OpenFile(path_);
    }

    fs::path dir_;
    std::string path_;
};

// Kinds and defaults (memory store)

TEST_F(PrefsTest, KeyHoldsOneKindAndOtherKindsReadTheDefault) {
    EXPECT_EQ(Prefs::GetInt("absent", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("absent", "d"), "d");
    EXPECT_FALSE(Prefs::HasKey("absent"));

    Prefs::SetInt("coins", 2000);
    EXPECT_EQ(Prefs::GetInt("coins"), 2000);
    EXPECT_EQ(Prefs::GetString("coins", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("coins", -1.0f), -1.0f);

    Prefs::SetString("coins", "12");  // a write of another kind replaces the value and its kind
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    EXPECT_EQ(Prefs::GetString("coins"), "12");

    Prefs::SetFloat("volume", 0.25f);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);

    Prefs::DeleteKey("coins");
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_TRUE(Prefs::HasKey("volume"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("volume"));
}

// The file store across runs

TEST_F(PrefsTest, ValuesOfEveryKindSurviveReopen) {
    struct Case {
        std::string key;
        std::function<void(const std::string&)> set;
        std::function<void(const std::string&)> check;
    };
    auto intCase = [](std::string key, int v) {
        return Case{key, [v](const std::string& k) { Prefs::SetInt(k, v); },
                    [v](const std::string& k) { EXPECT_EQ(Prefs::GetInt(k, v ^ 1), v) << k; }};
    };
    auto floatCase = [](std::string key, float v) {
        return Case{key, [v](const std::string& k) { Prefs::SetFloat(k, v); }, [v](const std::string& k) {
                        float got = Prefs::GetFloat(k, 99.0f);
                        const bool same = std::isnan(v) ? std::isnan(got) : got == v;
                        EXPECT_TRUE(same) << k << " read " << got;
                    }};
    };
    auto textCase = [](std::string key, std::string v) {
        return Case{key, [v](const std::string& k) { Prefs::SetString(k, v); },
                    [v](const std::string& k) { EXPECT_EQ(Prefs::GetString(k, "default"), v) << k; }};
    };
    const std::vector<Case> cases = {
        intCase("Velmorapass1", 1),
        intCase("min", std::numeric_limits<int>::min()),
        intCase("max", std::numeric_limits<int>::max()),
        floatCase("tenth", 0.1f),
        floatCase("negative zero", -0.0f),  // reads back as a zero (the file keeps no sign on it)
        floatCase("infinity", std::numeric_limits<float>::infinity()),
        floatCase("nan", std::numeric_limits<float>::quiet_NaN()),
        textCase("empty text", ""),
        textCase("time64", "63900000000"),
        textCase("bytes", std::string("a\0b\xff\n", 5)),
        textCase("long", std::string(100000, 'x')),
        textCase("'; DROP TABLE prefs; --", "key is data"),
        textCase("", "empty key"),
        textCase(std::string("nul\0key", 7), "key with a NUL"),
    };
    Prefs::OpenFile(path_);
    for (const auto& c : cases) c.set(c.key);
    Reopen();
    for (const auto& c : cases) c.check(c.key);
    EXPECT_EQ(ErrorsLogged(), 0);
}

TEST_F(PrefsTest, DeletesAndKindChangesSurviveReopen) {
    Prefs::OpenFile(path_);
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetInt("c", 3);
    Prefs::Commit();
    Prefs::DeleteKey("a");
    Prefs::SetString("b", "two");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetString("b"), "two");
    EXPECT_EQ(Prefs::GetInt("b", -1), -1);
    EXPECT_EQ(Prefs::GetInt("c"), 3);

    Prefs::DeleteAll();
    Prefs::SetInt("after wipe", 4);  // a value set after DeleteAll in the same frame is kept
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetInt("after wipe"), 4);
}

TEST_F(PrefsTest, KilledProcessLosesOnlyTheWritesAfterTheLastCommit) {
    Prefs::OpenFile(path_);
    Prefs::SetInt("level", 1);
    Prefs::SetInt("stars", 3);
    Prefs::SetString("kept", "yes");
    Prefs::Commit();  // end of frame 1

    Prefs::SetInt("level", 2);  // frame 2, never committed
    Prefs::SetInt("new", 5);
    Prefs::DeleteKey("stars");
    Prefs::AbandonForTest();

    Prefs::OpenFile(path_);
    EXPECT_EQ(Prefs::GetInt("level"), 1);
    EXPECT_EQ(Prefs::GetInt("stars"), 3);
    EXPECT_EQ(Prefs::GetString("kept"), "yes");
    EXPECT_FALSE(Prefs::HasKey("new"));

    Prefs::DeleteAll();  // an uncommitted wipe is lost as well
    Prefs::AbandonForTest();
    Prefs::OpenFile(path_);
    EXPECT_EQ(Prefs::GetInt("level"), 1);
}

// Frame commits

TEST_F(PrefsTest, CommitWritesOnlyWhenSomethingChanged) {
    Prefs::OpenFile(path_);
    RawDb other(path_);
    const int64_t commits = Prefs::CommitCount();
    const int64_t version = other.Int("PRAGMA data_version");

    Prefs::SetInt("coins", 10);
    Prefs::SetInt("coins", 20);
    Prefs::SetString("name", "x");
    EXPECT_TRUE(Prefs::HasPendingChanges());
    Prefs::Commit();
    EXPECT_EQ(Prefs::CommitCount(), commits + 1);
    EXPECT_FALSE(Prefs::HasPendingChanges());
    const int64_t written = other.Int("PRAGMA data_version");
    EXPECT_NE(written, version);
    EXPECT_EQ(other.Int("SELECT int_value FROM prefs WHERE key = 'coins'"), 20);

    // Frames that change nothing: no transaction reaches the file.
    Prefs::Commit();
    Prefs::SetInt("coins", 20);       // the value it already holds
    Prefs::SetString("name", "x");
    Prefs::DeleteKey("never set");
    EXPECT_FALSE(Prefs::HasPendingChanges());
    Prefs::Commit();
    EXPECT_EQ(Prefs::CommitCount(), commits + 1);
    EXPECT_EQ(other.Int("PRAGMA data_version"), written);

    Prefs::DeleteAll();
    Prefs::Commit();
    EXPECT_EQ(other.Int("SELECT COUNT(*) FROM prefs"), 0);
    Prefs::DeleteAll();  // the store is empty already
    EXPECT_FALSE(Prefs::HasPendingChanges());
}

TEST_F(PrefsTest, FrameOfWritesIsOneTransaction) {
    Prefs::OpenFile(path_);
    const int64_t commits = Prefs::CommitCount();
    for (int i = 0; i < 1000; ++i) Prefs::SetInt("Velmoralstart3" + std::to_string(i), i);
    Prefs::Commit();
    EXPECT_EQ(Prefs::CommitCount(), commits + 1);
    // One transaction writes each page of the table once; a transaction per key would append a
    // page to the log for every write.
    const auto frames = (fs::file_size(path_ + "-wal") - 32) / (4096 + 24);
    EXPECT_LT(frames, 100u);
    EXPECT_EQ(RawDb(path_).Int("SELECT COUNT(*) FROM prefs"), 1000);
}

TEST_F(PrefsTest, FailedCommitKeepsTheFrameForTheNextCommit) {
    Prefs::OpenFile(path_);
    RawDb other(path_);
    other.Exec("BEGIN IMMEDIATE");  // another writer holds the file
    for (int i = 0; i < 1000; ++i) Prefs::SetInt("Velmoralstart3" + std::to_string(i), i);
    const int64_t commits = Prefs::CommitCount();
    Prefs::Commit();
    Prefs::Commit();
    EXPECT_EQ(Prefs::CommitCount(), commits);
    EXPECT_TRUE(Prefs::HasPendingChanges());
    EXPECT_EQ(ErrorsLogged(), 1);  // logged once, not every frame
    other.Exec("ROLLBACK");

    Prefs::Commit();
    EXPECT_EQ(Prefs::CommitCount(), commits + 1);
    EXPECT_EQ(other.Int("SELECT COUNT(*) FROM prefs"), 1000);
    EXPECT_EQ(engine::Log::Recent().back().rfind("info:", 0), 0u);
}

// Damaged and busy files

TEST_F(PrefsTest, DamagedFileIsSetAsideAndTheGameStartsFresh) {
    // A real store of several pages, to damage.
    auto realStore = [this] {
        Prefs::OpenFile(path_);
        for (int i = 0; i < 2000; ++i) Prefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
        Prefs::Close();
        Prefs::UseMemory();
        return ReadFile(path_);
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const std::vector<Case> cases = {
        {"random bytes", [this] { WriteFile(path_, RandomBytes(8192, 7)); }},
        {"truncated", [&] { std::string s = realStore(); WriteFile(path_, s.substr(0, s.size() / 3)); }},
        {"pages overwritten", [&] { std::string s = realStore(); WriteFile(path_, s.substr(0, 100) + RandomBytes(s.size() - 100, 8)); }},
    };
    const std::string aside = path_ + ".broken-" + std::to_string(engine::Clock::UtcNowMs());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "user");
        fs::create_directories(dir_ / "user");
        c.damage();
        const std::string damaged = ReadFile(path_);
        engine::Log::ClearRecent();

        Prefs::OpenFile(path_);
        ASSERT_EQ(ErrorsLogged(), 1);
        EXPECT_NE(engine::Log::Recent().back().find(aside), std::string::npos) << engine::Log::Recent().back();
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_TRUE(ReadFile(aside) == damaged);  // kept as it was, for a look later
        EXPECT_FALSE(Prefs::HasKey("key1"));

        Prefs::SetInt("Velmorapass1", 12);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("Velmorapass1"), 12);
        EXPECT_EQ(ErrorsLogged(), 1);
        Prefs::UseMemory();
    }
}

TEST_F(PrefsTest, SecondDamageOnTheSameMillisecondKeepsBothCopies) {
    fs::create_directories(dir_ / "user");
    const std::string aside = path_ + ".broken-" + std::to_string(engine::Clock::UtcNowMs());
    WriteFile(path_, RandomBytes(4096, 1));
    Prefs::OpenFile(path_);
    Prefs::UseMemory();
    WriteFile(path_, RandomBytes(4096, 2));
    Prefs::OpenFile(path_);
    EXPECT_TRUE(ReadFile(aside) == RandomBytes(4096, 1));
    EXPECT_TRUE(ReadFile(aside + "-2") == RandomBytes(4096, 2));
}

TEST_F(PrefsTest, RowsTheGameNeverWritesAreSkipped) {
    fs::create_directories(dir_ / "user");
    {
        RawDb db(path_);
        db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                " int_value INTEGER, real_value REAL, text_value TEXT)");
        db.Exec("INSERT INTO prefs VALUES('good int', 1, 42, NULL, NULL), ('good text', 3, NULL, NULL, 'hi'),"
                " ('unknown kind', 9, 1, NULL, NULL), ('int too big', 1, 4294967296, NULL, NULL),"
                " ('int as text', 1, 'seven', NULL, NULL), ('text missing', 3, NULL, NULL, NULL),"
                " ('float too big', 2, NULL, 1e300, NULL)");
    }
    Prefs::OpenFile(path_);
    EXPECT_EQ(Prefs::GetInt("good int"), 42);
    EXPECT_EQ(Prefs::GetString("good text"), "hi");
    for (const char* key : {"unknown kind", "int too big", "int as text", "text missing", "float too big"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(ErrorsLogged(), 0);
    EXPECT_NE(engine::Log::Recent().back().find("ignored 5"), std::string::npos) << engine::Log::Recent().back();
    EXPECT_TRUE(fs::exists(path_));
}

TEST_F(PrefsTest, FileInUseIsNotSetAside) {
    fs::create_directories(dir_ / "user");
    Prefs::OpenFile(path_);
    Prefs::SetInt("level", 30);
    Prefs::Close();
    Prefs::UseMemory();
    {
        RawDb other(path_);
        other.Exec("PRAGMA journal_mode=DELETE");
        other.Exec("PRAGMA locking_mode=EXCLUSIVE");
        other.Exec("BEGIN EXCLUSIVE");  // holds the file against every reader
        Prefs::OpenFile(path_);
        EXPECT_EQ(ErrorsLogged(), 1);
        EXPECT_FALSE(Prefs::HasKey("level"));
        Prefs::SetInt("level", 31);  // the run goes on in memory
        EXPECT_EQ(Prefs::GetInt("level"), 31);
        Prefs::UseMemory();
    }
    for (const auto& entry : fs::directory_iterator(dir_ / "user"))
        EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    Prefs::OpenFile(path_);
    EXPECT_EQ(Prefs::GetInt("level"), 30);
}

// Two processes

// Two game windows started together on a first launch: both find no store and make it at once.
TEST_F(PrefsTest, TwoProcessesOpeningAFreshStoreAtOnceKeepBothProcessesValues) {
    constexpr int kRounds = 30, kFrames = 5;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(dir_ / "user");
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (int k = 0; k < 2; ++k) {
            children[k] = fork();
            ASSERT_GE(children[k], 0);
            if (children[k] == 0) {
                close(go[1]);
                char c;
                (void)!read(go[0], &c, 1);  // both start when the parent closes the pipe
                engine::Log::ClearRecent();
                Prefs::OpenFile(path_);
                for (int frame = 1; frame <= kFrames; ++frame) {
                    Prefs::SetInt("process" + std::to_string(k), frame);
                    Prefs::Commit();
                }
                Prefs::Close();
                std::ofstream log(dir_ / ("process" + std::to_string(k) + ".log"));  // what it logged, for a failure
                for (const auto& line : engine::Log::Recent()) log << line << "\n";
                _exit(0);
            }
        }
        close(go[0]);
        close(go[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (const auto& entry : fs::directory_iterator(dir_ / "user"))
            EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
        Prefs::OpenFile(path_);
        EXPECT_EQ(Prefs::GetInt("process0"), kFrames) << "process 0 logged:\n" << ReadFile(dir_ / "process0.log");
        EXPECT_EQ(Prefs::GetInt("process1"), kFrames) << "process 1 logged:\n" << ReadFile(dir_ / "process1.log");
        Prefs::UseMemory();
    }
}

// Another game's connection that holds the store from the moment this returns until `ms` later, from
// a thread of its own: `take` runs first and ends holding a lock, which is then let go.
std::thread HoldStore(const std::string& path, std::vector<std::string> take, int ms) {
    std::promise<void> taken;
    std::future<void> ready = taken.get_future();
    std::thread holder([path, take = std::move(take), ms, taken = std::move(taken)]() mutable {
        RawDb db(path);
        for (const auto& sql : take) db.Exec(sql);
        taken.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        db.Exec("ROLLBACK");
    });
    ready.wait();
    return holder;
}

// Two games started together take the store in turn; one may hold it for a second or more while its
// first flushes to disk crawl on a busy machine. The other waits for it rather than running without
// its values, and its values reach the file.
TEST_F(PrefsTest, StoreHeldForAWhileByAnotherGameIsWaitedFor) {
    constexpr int kHoldMs = 1500;  // well beyond a frame's wait, well within an opening's
    struct Case {
        const char* name;
        std::function<void()> prepare;  // the file as the other game has left it so far
        std::vector<std::string> take;  // how the other game holds it
        bool atQuit;                    // held as this game quits rather than as it opens
    };
    const std::vector<Case> cases = {
        {"the other game is making the fresh store", [] {}, {"BEGIN EXCLUSIVE"}, false},
        {"the other game writes a store not yet switched to the write-ahead log",
         [this] {
             RawDb db(path_);
             db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                     " int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID");
             db.Exec("INSERT INTO prefs VALUES('music', 1, 1, NULL, NULL)");
         },
         {"BEGIN IMMEDIATE", "INSERT INTO prefs VALUES('other', 1, 2, NULL, NULL)"}, false},
        {"the other game writes as this one quits", [] {}, {"BEGIN IMMEDIATE"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "user");
        fs::create_directories(dir_ / "user");
        c.prepare();
        engine::Log::ClearRecent();
        std::thread holder;
        if (!c.atQuit) holder = HoldStore(path_, c.take, kHoldMs);
        Prefs::OpenFile(path_);
        EXPECT_EQ(Prefs::FilePath(), path_);
        Prefs::SetInt("level", 8);
        if (c.atQuit) holder = HoldStore(path_, c.take, kHoldMs);
        Prefs::Close();
        holder.join();
        for (const auto& line : engine::Log::Recent()) ADD_FAILURE() << line;

        Prefs::UseMemory();
        const std::string file = ReadFile(path_);
        EXPECT_TRUE(file.size() > 19 && file[18] == 2 && file[19] == 2) << "the file uses the write-ahead log";
        Prefs::OpenFile(path_);
        EXPECT_EQ(Prefs::GetInt("level"), 8);
        Prefs::UseMemory();
    }
}

} // namespace
