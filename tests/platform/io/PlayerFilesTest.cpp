// The files of a player's machine as the game meets them: the store of stored values and the data
// folder in the set-ups a real machine may have, each with what the game makes of it.
#include <gtest/gtest.h>
#include <grp.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::Prefs;

// Sets up player folders in many states and reduces what Prefs or DataFolder makes of each to a
// short phrase. The table test builds a fresh tree per row, runs the row's setup, then calls
// OpenStore or ReadData and compares the phrase. Rows about permissions go through AsPlayer, since
// root passes every permission check. Prefs and DataFolder hold static state, so the store is
// released before its files are examined or removed.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Builds databases without going through Prefs. sqlite3_open creates a missing file, and the close
// lets go of it before Prefs opens the same path.
void Sql(const fs::path& db, const char* sql) {
    sqlite3* c = nullptr;
    sqlite3_open(db.c_str(), &c);
    EXPECT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(c);
    sqlite3_close(c);
}

// A store the game wrote in an earlier run: "level" is 30.
void HealthyStore(const fs::path& store) {
    Prefs::OpenFile(store.string());
    Prefs::SetInt("level", 30);
    // Closed and switched to memory, so that OpenStore has to open the file anew and a level of 30
    // can be traced to it.
    Prefs::Close();
    Prefs::UseMemory();
}

// What opening the store at folder/prefs.db came to.
std::string OpenStore(const fs::path& folder) {
    const fs::path store = folder / "prefs.db";
    std::error_code ec;
    // False for a folder of that name and for a missing file, without throwing. The bytes are kept
    // to tell later whether opening changed them.
    const bool existed = fs::is_regular_file(store, ec);
    const std::string before = existed ? ReadFile(store) : "";
    Prefs::OpenFile(store.string());
    // Both answers are taken before UseMemory below turns Prefs away from the file.
    const bool file = Prefs::FilePath() == store.string();
    const bool values = Prefs::GetInt("level") == 30;
    Prefs::UseMemory();
    bool aside = false, sidecars = false;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // A store that was moved away is known by ".broken-" in its new name. The other three
        // names are the files SQLite keeps beside a database while working on it.
        aside = aside || name.find(".broken-") != std::string::npos;
        sidecars = sidecars || name == "prefs.db-wal" || name == "prefs.db-shm" || name == "prefs.db-journal";
    }
    // The order matters: after a store is set aside, a new one may be open at the same path, which
    // would otherwise pass for "new store".
    if (aside) return file ? "set aside" : "set aside, memory only";
    if (file) return values ? "read" : "new store";
    if (values) return "read, memory only";
    // Refused means that nothing was touched: same bytes and no side files. A folder in the
    // store's place was never a regular file, so it ends as "memory only".
    if (existed && !sidecars && ReadFile(store) == before) return "refused, untouched";
    return "memory only";
}

// What reading a data file came to.
std::string ReadData(const std::string& relativePath) {
    // Handlers are tried in order, so FileError has to come before the general one. A FileError
    // with none of the known phrases is returned whole, for a test to compare its full text.
    try {
        DataFolder::ReadAll(relativePath);
        return "read";
    } catch (const engine::FileError& e) {
        const std::string what = e.what();
        if (what.find("refused: path leaves the data folder") != std::string::npos) return "refused";
        if (what.find("over the limit") != std::string::npos) return "too large";
        if (what.find("not found") != std::string::npos) return "not found";
        return std::string("typed error: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("untyped error: ") + e.what();
    }
}

// Runs fn as an ordinary user: directly when the tests already run as one; as root (where every
// permission passes), in a child process that has given up root.
std::string AsPlayer(const std::function<std::string()>& fn) {
    // In the forked case only the returned string comes back; whatever fn changes in Prefs or
    // DataFolder stays in the child.
    if (geteuid() != 0) return fn();
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        // Groups go first and the user id last, because a process that is no longer root may not
        // change its groups. The chain stops at the first failure, so fn never runs with root's
        // rights left.
        std::string result = setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0
                                 ? fn()
                                 : std::string("cannot give up root");
        (void)!write(out[1], result.data(), result.size());
        // Leaves at once, without the exit handlers and buffered output that the child inherited
        // from the test program.
        _exit(0);
    }
    // The parent's own copy of the write end must be closed, or the loop below would never see the
    // end of the pipe.
    close(out[1]);
    std::string result;
    char buf[256];
    // Reads until the child's end closes, so a result longer than 256 bytes arrives in several
    // pieces.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) result.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    // Collects the finished child so that it does not remain as a zombie.
    waitpid(child, &status, 0);
    return result;
}

class PlayerFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetEngineServices();
        char tmpl[] = "/tmp/player-files-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // mkdtemp creates the folder with access for its owner alone.
        fs::permissions(dir_, fs::perms(0755));  // the ordinary user of AsPlayer walks through it
    }
    void TearDown() override {
        // Lets go of any open store before its files are deleted.
        Prefs::UseMemory();
        std::error_code ec;
        // A row may have left a folder without write permission, and its contents could then not
        // be deleted by an ordinary user. Links are skipped because changing permissions follows
        // them, which would reach targets outside the tree such as /dev/zero.
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec))
            if (!entry.is_symlink(ec)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// Each set-up: the player's folder and data folder made by `setup` under a fresh temporary folder,
// then the store opened (or a data file read) and the outcome compared.
TEST_F(PlayerFilesTest, StoreAndDataFolderSetUps) {
    // Setup runs with the rights of the test program; asPlayer applies only to the opening or
    // reading that follows.
    struct Case {
        const char* name;
        std::function<void(const fs::path& user, const fs::path& data, const fs::path& outside)> setup;
        const char* dataFile;  // nullptr: the row opens the store
        bool asPlayer;
        const char* expected;
    };
    // Captured by reference in the rows below, so it has to live as long as the table.
    auto store = [](const fs::path& user) { return user / "prefs.db"; };
    auto none = [](const fs::path&, const fs::path&, const fs::path&) {};
    const std::vector<Case> cases = {
        // The store.
        {"no store yet", none, nullptr, false, "new store"},
        {"healthy store", [&](auto& u, auto&, auto&) { HealthyStore(store(u)); }, nullptr, false, "read"},
        {"healthy store in a folder the player cannot write",
         [&](auto& u, auto&, auto&) {
             // The store is written before the permissions are narrowed. The file itself stays
             // writable, so it is the folder that stops SQLite from creating its side files.
             HealthyStore(store(u));
             fs::permissions(store(u), fs::perms(0666));
             fs::permissions(u, fs::perms(0555));
         },
         nullptr, true, "read, memory only"},
        {"read-only store in a writable folder",
         [&](auto& u, auto&, auto&) {
             HealthyStore(store(u));
             // The reverse of the row above: the folder allows new files, but the store cannot be
             // written.
             fs::permissions(store(u), fs::perms(0444));
             fs::permissions(u, fs::perms(0777));
         },
         nullptr, true, "read, memory only"},
        {"no store yet, folder the player cannot write", [](auto& u, auto&, auto&) { fs::permissions(u, fs::perms(0555)); },
         nullptr, true, "memory only"},
        {"another program's database",
         [&](auto& u, auto&, auto&) { Sql(store(u), "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x')"); },
         nullptr, false, "refused, untouched"},
        {"another program's table under our table's name",
         [&](auto& u, auto&, auto&) { Sql(store(u), "CREATE TABLE prefs(name TEXT, data BLOB)"); }, nullptr, false,
         "refused, untouched"},
        {"empty file", [&](auto& u, auto&, auto&) { WriteFile(store(u), ""); }, nullptr, false, "new store"},
        {"empty database", [&](auto& u, auto&, auto&) { Sql(store(u), "PRAGMA user_version = 7"); }, nullptr, false,
         "new store"},
        {"not a database", [&](auto& u, auto&, auto&) { WriteFile(store(u), std::string(8192, 'x')); }, nullptr, false,
         "set aside"},
        {"a folder where the store belongs", [&](auto& u, auto&, auto&) { fs::create_directories(store(u)); }, nullptr,
         false, "memory only"},
        // The data folder.
        {"data file", [](auto&, auto& d, auto&) { WriteFile(d / "velmora" / "a.lumo", "a"); }, "velmora/a.lumo", false,
         "read"},
        {"link to a file inside the folder",
         [](auto&, auto& d, auto&) {
             WriteFile(d / "velmora" / "a.lumo", "a");
             // A relative link is resolved from the folder it lies in: levels/../velmora/a.lumo.
             fs::create_symlink("../velmora/a.lumo", d / "levels" / "a.lumo");
         },
         "levels/a.lumo", false, "read"},
        {"link to a file outside the folder",
         [](auto&, auto& d, auto& o) {
             WriteFile(o / "secret", "s");
             fs::create_symlink(o / "secret", d / "velmora" / "a.lumo");
         },
         "velmora/a.lumo", false, "refused"},
        {"linked folder leading outside",
         [](auto&, auto& d, auto& o) {
             WriteFile(o / "secret", "s");
             // Here the link is a folder in the middle of the path, and the last name is an
             // ordinary file.
             fs::create_symlink(o, d / "linked");
         },
         "linked/secret", false, "refused"},
        {"link to a device", [](auto&, auto& d, auto&) { fs::create_symlink("/dev/zero", d / "velmora" / "a.lumo"); },
         "velmora/a.lumo", false, "refused"},
        {"absolute link to a file inside the folder",
         [](auto&, auto& d, auto&) {
             WriteFile(d / "velmora" / "a.lumo", "a");
             fs::create_symlink(fs::absolute(d / "velmora" / "a.lumo"), d / "levels" / "a.lumo");
         },
         "levels/a.lumo", false, "read"},
        {"linked folder leading outside and back in",
         [](auto&, auto& d, auto& o) {
             WriteFile(d / "velmora" / "a.lumo", "a");
             fs::create_symlink(o, d / "linked");
             // The path leaves the data folder through "linked" and returns through "back":
             // outside/../data/velmora/a.lumo. It is read because the place where it ends counts,
             // not the way there.
             fs::create_symlink("../data/velmora/a.lumo", o / "back");
         },
         "linked/back", false, "read"},
        {"links in a loop",
         [](auto&, auto& d, auto&) {
             // Each link names the other, so following them never reaches a file.
             fs::create_symlink("b.lumo", d / "velmora" / "a.lumo");
             fs::create_symlink("a.lumo", d / "velmora" / "b.lumo");
         },
         "velmora/a.lumo", false, "not found"},
        {"a pipe", [](auto&, auto& d, auto&) { mkfifo((d / "velmora" / "a.lumo").c_str(), 0644); }, "velmora/a.lumo",
         false, "not found"},
        {"file just over 64 MB",
         [](auto&, auto& d, auto&) {
             WriteFile(d / "velmora" / "a.lumo", "");
             // 64 * 1024 * 1024 + 1 = 67108865 bytes. Resizing sets the length without writing any
             // content.
             fs::resize_file(d / "velmora" / "a.lumo", (64u << 20) + 1);
         },
         "velmora/a.lumo", false, "too large"},
        {"file of 100 GB",
         [](auto&, auto& d, auto&) {
             WriteFile(d / "velmora" / "a.lumo", "");
             // The cast comes before the shift, because 100 << 30 does not fit a 32-bit int.
             fs::resize_file(d / "velmora" / "a.lumo", uintmax_t(100) << 30);  // sparse: no disk is used
         },
         "velmora/a.lumo", false, "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = dir_ / "case", user = root / "user", data = root / "data", outside = root / "outside";
        std::error_code ec;
        // Each row starts from an empty tree, so no link or store of an earlier row can affect it.
        fs::remove_all(root, ec);
        for (const auto& folder : {user, data / "velmora", data / "levels", outside}) fs::create_directories(folder);
        // Set explicitly because the umask may have narrowed the rights given at creation. Setup
        // runs after this and may narrow them again.
        for (const auto& folder : {root, user, data, outside}) fs::permissions(folder, fs::perms(0755));
        c.setup(user, data, outside);
        DataFolder::SetRoot(data.string());
        auto run = [&] { return c.dataFile ? ReadData(c.dataFile) : OpenStore(user); };
        // With asPlayer the closure may run in a child process; the root set above is inherited by
        // it.
        EXPECT_EQ(c.asPlayer ? AsPlayer(run) : run(), c.expected);
        // Gives back write permission on the folder, so that the next row can remove it even when
        // the tests do not run as root.
        fs::permissions(user, fs::perms(0755), ec);
    }
}

// A data folder given as a link is read through it; no folder at all reads nothing (no file of the
// working directory is taken instead).
TEST_F(PlayerFilesTest, DataFolderThroughALinkAndNoDataFolder) {
    fs::create_directories(dir_ / "real" / "velmora");
    WriteFile(dir_ / "real" / "velmora" / "a.lumo", "a");
    // Here the root itself is the link, unlike the table rows, where links lie below a real root.
    fs::create_symlink(dir_ / "real", dir_ / "data");
    DataFolder::SetRoot((dir_ / "data").string());
    EXPECT_EQ(ReadData("velmora/a.lumo"), "read");
    EXPECT_TRUE(DataFolder::Exists("velmora/a.lumo"));

    const fs::path cwd = fs::current_path();
    fs::current_path(dir_);  // holds data/velmora/a.lumo
    DataFolder::SetRoot("");
    const std::string none = ReadData("velmora/a.lumo");
    // The working directory is shared by the whole process, so it is put back before the result is
    // checked and before TearDown deletes the folder.
    fs::current_path(cwd);
    EXPECT_EQ(none, "typed error: data file \"velmora/a.lumo\" no data folder");
}

} // namespace
