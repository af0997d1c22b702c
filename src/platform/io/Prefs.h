#pragma once
// Stored values: the player's persistent settings by key (int, float, text).
// Writes land in memory at once; the frame loop commits the changes of a frame in one transaction at
// its end (and at quit), so a crash loses at most the last frame. Backed by SQLite in the user's data
// folder, or by memory alone in tests.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One stored value with its kind; only the member of its kind is meaningful.
struct StoredValue {
    enum class Kind { Int, Float, Text };
    std::string key;
    Kind kind = Kind::Int;
    int32_t i = 0;
    float f = 0.0f;
    std::string s;
    bool operator==(const StoredValue&) const = default;
};

class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    // Every stored value, by key (a play's recorder keeps the store it starts from); one set back.
    static std::vector<StoredValue> All();
    static void Set(const StoredValue& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Opens (or creates) the SQLite store at path. Only a file that SQLite finds is not a database or
    // is malformed is moved aside as path + ".broken-<utc ms>", logged, and a fresh store is used.
    // Otherwise the run keeps its values in memory only, logged: with the values read from a file
    // that cannot be written; with none from a file that stays busy for several seconds (a shorter
    // hold, as by another game opening the same store, is waited out) or cannot be opened, or from
    // another program's database, which is left untouched. An empty file or database becomes a store.
    static void OpenFile(const std::string& path);
    // The file the store writes to; "" while it lives in memory.
    static const std::string& FilePath();
    // A store that lives in memory only (tests). This is also the state before any Open call.
    static void UseMemory();
    // Commits pending changes (if any) in one transaction. Called at the end of every frame.
    static void Commit();
    // Commits and closes the file store; afterwards the store is in memory again.
    static void Close();
    static bool HasPendingChanges();
    // Number of commits that wrote changes so far (benchmarks, tests); a commit with nothing to write
    // is not counted.
    static int64_t CommitCount();

    // Drops the store as a killed process would: the file is closed without committing, and the
    // store is in memory again, empty (tests).
    static void AbandonForTest();
};

} // namespace engine
