#include "platform/io/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// How long a frame's commit waits for another connection's lock before it gives up (and retries at
// the next frame). Opening and the last commit at quit wait far longer, since nothing retries them and
// giving up costs the run its values: two games started together hold the fresh file in turn for
// their first transactions, whose flushes to disk can take seconds on a busy machine.
constexpr int kBusyTimeoutMs = 100;
constexpr int kOpenBusyTimeoutMs = 10000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID";
// Write-ahead log: a frame's commit is one append to the log, with no flush to disk of its own; what
// was committed survives a killed process.
constexpr const char* kJournal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
constexpr const char* kSelectAll = "SELECT key, kind, int_value, real_value, text_value FROM prefs";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, kind, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";

// The kind of a stored value, as written in the table's kind column.
enum class Kind : int { Int = 1, Float = 2, Text = 3 };

// One stored value; only the member of its kind is meaningful.
struct Value {
    Kind kind = Kind::Int;
    int32_t i = 0;
    float f = 0.0f;
    std::string s;

    bool SameAs(const Value& o) const {
        if (kind != o.kind) return false;
        if (kind == Kind::Int) return i == o.i;
        if (kind == Kind::Float) return std::memcmp(&f, &o.f, sizeof f) == 0;  // bit for bit: a NaN equals itself
        return s == o.s;
    }
};

struct StatementFree {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFree>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    return Statement(st);
}

std::string ColumnText(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(st, column))) : std::string();
}

void BindText(sqlite3_stmt* st, int index, const std::string& text) {
    sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Everything the store holds: the values, what changed since the last commit, and the open file.
struct PrefsState {
    std::unordered_map<std::string, Value> values;
    std::unordered_set<std::string> dirty;  // keys set or deleted since the last commit
    bool wipe = false;                      // DeleteAll since the last commit
    sqlite3* db = nullptr;
    Statement upsert;
    Statement remove;
    std::string path;
    int64_t commits = 0;
    bool commitFailing = false;  // the last commit to the file failed (logged once)

    ~PrefsState() { CloseDatabase(); }

    void CloseDatabase() {
        upsert.reset();
        remove.reset();
        if (db) sqlite3_close(db);
        db = nullptr;
        path.clear();
    }
};

PrefsState& S() {
    static PrefsState s;
    return s;
}

// Reads one row of the table; false for a row this game would never have written.
bool ReadRow(sqlite3_stmt* st, std::string& key, Value& v) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 1) != SQLITE_INTEGER) return false;
    key = ColumnText(st, 0);
    switch (sqlite3_column_int64(st, 1)) {
    case int(Kind::Int): {
        if (sqlite3_column_type(st, 2) != SQLITE_INTEGER) return false;
        int64_t x = sqlite3_column_int64(st, 2);
        if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) return false;
        v.kind = Kind::Int;
        v.i = int32_t(x);
        return true;
    }
    case int(Kind::Float): {
        int type = sqlite3_column_type(st, 3);
        double x = std::numeric_limits<double>::quiet_NaN();  // the database keeps a NaN as NULL
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) x = sqlite3_column_double(st, 3);
        else if (type != SQLITE_NULL) return false;
        if (std::isfinite(x) && std::fabs(x) > FLT_MAX) return false;
        v.kind = Kind::Float;
        v.f = float(x);
        return true;
    }
    case int(Kind::Text): {
        if (sqlite3_column_type(st, 4) != SQLITE_TEXT) return false;
        v.kind = Kind::Text;
        v.s = ColumnText(st, 4);
        return true;
    }
    default:
        return false;
    }
}

// What opening a store file came to.
enum class Opened {
    File,      // the store reads and writes the file
    ReadOnly,  // the file was read but cannot be written: its values are kept in memory
    Foreign,   // another program's database: left untouched
    Unusable,  // busy, locked, or cannot be opened or created: nothing was read
    Damaged,   // SQLite says it is not a database or is malformed: to be moved aside
};

struct Attempt {
    Opened result = Opened::Unusable;
    std::string error;
    std::unordered_map<std::string, Value> values;  // what was read (File, ReadOnly)
    int skipped = 0;                                // rows this game would never have written
};

bool IsDamage(int code) {
    code &= 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// A file that can be read but not written: a read-only file or folder, or a medium mounted read-only.
bool IsReadOnly(int code) {
    code &= 0xff;
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM;
}

// The path as an SQLite file URI: every byte but the unreserved ones and '/' percent-encoded, so that
// a '?' or '#' in a folder name cannot be read as a parameter.
std::string FileUri(const std::string& path, const char* parameters) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += char(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + parameters;
}

// An open connection that closes itself unless kept.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db) sqlite3_close_v2(db);  // statements still open finish closing it as they go
    }
    sqlite3* Release() { return std::exchange(db, nullptr); }
    int Code() const { return db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM; }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

// The result of a failed step, by what SQLite reported.
Attempt Failed(const Connection& c, const std::string& what = "") {
    Attempt a;
    a.result = IsDamage(c.Code()) ? Opened::Damaged : Opened::Unusable;
    a.error = what.empty() ? c.Error() : what;
    return a;
}

// SQLite's own check of the file's structure; true when it found nothing wrong.
bool QuickCheck(Connection& c, Attempt& failure) {
    Statement check = Prepare(c.db, "PRAGMA quick_check");
    int rc = check ? sqlite3_step(check.get()) : SQLITE_ERROR;
    if (rc != SQLITE_ROW) {
        failure = Failed(c);
        return false;
    }
    const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0) {
        failure.result = Opened::Damaged;
        failure.error = std::string("damaged: ") + (verdict ? verdict : "?");
        return false;
    }
    return true;
}

// What the database holds: our table, nothing at all, or only things of another program.
enum class Layout { Ours, Empty, Foreign };

bool ReadLayout(Connection& c, Layout& layout, Attempt& failure) {
    Statement st = Prepare(c.db, "SELECT type = 'table' AND name = 'prefs' FROM sqlite_master");
    if (!st) {
        failure = Failed(c);
        return false;
    }
    int rc, entries = 0;
    bool ours = false;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        ++entries;
        ours = ours || sqlite3_column_int(st.get(), 0) == 1;
    }
    if (rc != SQLITE_DONE) {
        failure = Failed(c);
        return false;
    }
    layout = ours ? Layout::Ours : entries == 0 ? Layout::Empty : Layout::Foreign;
    return true;
}

// Makes an empty database ours. Runs in one write transaction, which waits for another process doing
// the same, and looks again inside it: that process may have made the table meanwhile.
bool CreateSchema(Connection& c, Layout& layout, Attempt& failure) {
    if (sqlite3_exec(c.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failure = Failed(c);
        return false;
    }
    bool ok = ReadLayout(c, layout, failure);
    if (ok && layout == Layout::Empty) {
        ok = sqlite3_exec(c.db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (ok) layout = Layout::Ours;
        else failure = Failed(c);
    }
    if (ok && layout == Layout::Ours && sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ok = false;
        failure = Failed(c);
    }
    if (!ok || layout != Layout::Ours) sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

bool ReadValues(Connection& c, Attempt& a) {
    Statement select = Prepare(c.db, kSelectAll);
    if (!select) {
        // Our table's name with other columns: another program's table.
        bool layout = (c.Code() & 0xff) == SQLITE_ERROR;
        a = Failed(c);
        if (layout) a.result = Opened::Foreign;
        return false;
    }
    int rc;
    std::string key;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        Value v;
        if (ReadRow(select.get(), key, v)) a.values[key] = std::move(v);
        else ++a.skipped;
    }
    if (rc != SQLITE_DONE) {
        a = Failed(c);
        return false;
    }
    return true;
}

// Checks a connection's file and reads it; `create` makes an empty database ours.
bool CheckAndRead(Connection& c, bool create, Attempt& a) {
    Layout layout = Layout::Empty;
    if (!QuickCheck(c, a) || !ReadLayout(c, layout, a)) return false;
    if (layout == Layout::Empty && create && !CreateSchema(c, layout, a)) return false;
    if (layout == Layout::Foreign) {
        a.result = Opened::Foreign;
        a.error = "it holds another program's tables";
        return false;
    }
    if (layout == Layout::Empty) return true;  // nothing to read
    return ReadValues(c, a);
}

// Reads a store that cannot be written. A write-ahead-logged file in a folder that cannot be written
// can only be read as immutable (its lock file cannot be made).
Attempt ReadWithoutWriting(const std::string& path, const std::string& why) {
    Attempt a;
    for (const char* parameters : {"mode=ro", "mode=ro&immutable=1"}) {
        Connection c;
        a = Attempt{};
        if (sqlite3_open_v2(FileUri(path, parameters).c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            a = Failed(c);
            continue;
        }
        sqlite3_busy_timeout(c.db, kOpenBusyTimeoutMs);
        if (CheckAndRead(c, false, a)) {
            a.result = Opened::ReadOnly;
            a.error = why;
            return a;
        }
        if (!IsReadOnly(c.Code())) return a;
    }
    return a;
}

// Switches the file to the write-ahead log. The switch turns a read into a write, so SQLite answers
// busy at once, without waiting, while another connection writes (another game making the same fresh
// store); it is tried again until that one is done, as long as opening waits for a lock.
int SwitchToWal(sqlite3* db) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenBusyTimeoutMs);
    for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 50)) {
        const int rc = sqlite3_exec(db, kJournal, nullptr, nullptr, nullptr);
        if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) return rc;
        sqlite3_sleep(pauseMs);
    }
}

// Opens the database at path, checks it and loads every value. On success the connection is handed
// over in `db` with the busy timeout of the frame commits.
Attempt TryOpen(const std::string& path, sqlite3*& db) {
    Connection c;
    Attempt a;
    if (sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return Failed(c);
    sqlite3_busy_timeout(c.db, kOpenBusyTimeoutMs);
    if (!CheckAndRead(c, true, a)) {
        if (a.result == Opened::Unusable && IsReadOnly(c.Code())) return ReadWithoutWriting(path, a.error);
        return a;
    }
    if (sqlite3_db_readonly(c.db, "main") == 1) {
        a.result = Opened::ReadOnly;
        a.error = "the file is read-only";
        return a;
    }
    if (SwitchToWal(c.db) != SQLITE_OK) {
        if (IsReadOnly(c.Code()) || (c.Code() & 0xff) == SQLITE_IOERR) {
            a.result = Opened::ReadOnly;
            a.error = c.Error();
            return a;
        }
        // Busy all along: another process holds the file; the store works in the journal mode it has.
        Log::Warning("stored values: " + path + " keeps its journal mode (" + c.Error() + ")");
    }
    sqlite3_busy_timeout(c.db, kBusyTimeoutMs);
    a.result = Opened::File;
    db = c.Release();
    return a;
}

// Renames whatever is at path (and the journal files beside it) to path + ".broken-<utc ms>"; answers
// the new name, or "" when it could not be moved.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string base = path + ".broken-" + std::to_string(Clock::UtcNowMs());
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return "";
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!fs::exists(fs::symlink_status(path + suffix, ec))) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) fs::remove(path + suffix, ec);  // never let an old journal be replayed into the fresh store
    }
    return aside;
}

bool Step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

bool WriteValue(PrefsState& s, const std::string& key, const Value& v) {
    sqlite3_stmt* st = s.upsert.get();
    BindText(st, 1, key);
    sqlite3_bind_int(st, 2, int(v.kind));
    sqlite3_bind_null(st, 3);
    sqlite3_bind_null(st, 4);
    sqlite3_bind_null(st, 5);
    if (v.kind == Kind::Int) sqlite3_bind_int(st, 3, v.i);
    if (v.kind == Kind::Float) sqlite3_bind_double(st, 4, v.f);
    if (v.kind == Kind::Text) BindText(st, 5, v.s);
    return Step(st);
}

bool RemoveValue(PrefsState& s, const std::string& key) {
    BindText(s.remove.get(), 1, key);
    return Step(s.remove.get());
}

// Writes every pending change to the file in one transaction; on failure nothing is written.
bool WriteChanges(PrefsState& s, std::string& error) {
    bool ok = sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(s.db);
        return false;
    }
    if (s.wipe) ok = sqlite3_exec(s.db, "DELETE FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = s.dirty.begin(); ok && it != s.dirty.end(); ++it) {
        auto found = s.values.find(*it);
        ok = found == s.values.end() ? RemoveValue(s, *it) : WriteValue(s, *it, found->second);
    }
    if (ok) ok = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(s.db);
        sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

const Value* Find(const std::string& key, Kind kind) {
    auto& values = S().values;
    auto it = values.find(key);
    return it != values.end() && it->second.kind == kind ? &it->second : nullptr;
}

void Store(const std::string& key, Value v) {
    auto& s = S();
    auto [it, inserted] = s.values.try_emplace(key);
    if (!inserted && it->second.SameAs(v)) return;  // rewriting a value as it is changes nothing
    it->second = std::move(v);
    s.dirty.insert(key);
}

} // namespace

// Reading and writing

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const Value* v = Find(key, Kind::Int);
    return v ? v->i : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const Value* v = Find(key, Kind::Float);
    return v ? v->f : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Value* v = Find(key, Kind::Text);
    return v ? v->s : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Store(key, Value{Kind::Int, int32_t(value), 0.0f, {}}); }
void Prefs::SetFloat(const std::string& key, float value) { Store(key, Value{Kind::Float, 0, value, {}}); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store(key, Value{Kind::Text, 0, 0.0f, value}); }

bool Prefs::HasKey(const std::string& key) { return S().values.count(key) != 0; }

std::vector<StoredValue> Prefs::All() {
    std::vector<StoredValue> out;
    for (const auto& [key, v] : S().values) {
        const StoredValue::Kind kind = v.kind == Kind::Int     ? StoredValue::Kind::Int
                                       : v.kind == Kind::Float ? StoredValue::Kind::Float
                                                               : StoredValue::Kind::Text;
        out.push_back({key, kind, v.i, v.f, v.s});
    }
    std::sort(out.begin(), out.end(), [](const StoredValue& a, const StoredValue& b) { return a.key < b.key; });
    return out;
}

void Prefs::Set(const StoredValue& v) {
    switch (v.kind) {
    case StoredValue::Kind::Int: SetInt(v.key, v.i); break;
    case StoredValue::Kind::Float: SetFloat(v.key, v.f); break;
    case StoredValue::Kind::Text: SetString(v.key, v.s); break;
    }
}

void Prefs::DeleteKey(const std::string& key) {
    auto& s = S();
    if (s.values.erase(key) != 0) s.dirty.insert(key);
}

void Prefs::DeleteAll() {
    auto& s = S();
    if (s.values.empty() && s.dirty.empty()) return;  // memory and file are empty already (or a wipe is pending)
    s.values.clear();
    s.dirty.clear();
    s.wipe = true;
}

// The store's backing

void Prefs::OpenFile(const std::string& path) {
    UseMemory();
    auto& s = S();
    const std::string memoryOnly = "; values are kept in memory only this run";
    if (path.empty()) {
        Log::Error("stored values: no file given" + memoryOnly);
        return;
    }
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    sqlite3* db = nullptr;
    Attempt a = TryOpen(path, db);
    if (a.result == Opened::Damaged) {
        std::string moveError;
        const std::string aside = MoveAside(path, moveError);
        if (aside.empty()) {
            Log::Error("stored values: cannot open " + path + " (" + a.error + ") nor move it aside (" + moveError + ")" +
                       memoryOnly);
            return;
        }
        Log::Error("stored values: cannot open " + path + " (" + a.error + "); moved it aside to " + aside +
                   " and started a fresh store");
        a = TryOpen(path, db);
        if (a.result != Opened::File) {
            Log::Error("stored values: cannot create a fresh " + path + " (" + a.error + ")" + memoryOnly);
            return;
        }
    }
    if (a.skipped > 0) Log::Warning("stored values: ignored " + std::to_string(a.skipped) + " unreadable rows in " + path);
    switch (a.result) {
    case Opened::File:
        s.values = std::move(a.values);
        s.db = db;
        s.upsert = Prepare(db, kUpsert);
        s.remove = Prepare(db, kRemove);
        s.path = path;
        if (!s.upsert || !s.remove) {
            Log::Error("stored values: cannot write " + path + " (" + sqlite3_errmsg(db) + ")" + memoryOnly);
            s.CloseDatabase();
        }
        return;
    case Opened::ReadOnly:
        s.values = std::move(a.values);
        Log::Error("stored values: cannot write " + path + " (" + a.error + "); read its " + std::to_string(s.values.size()) +
                   " values" + memoryOnly);
        return;
    case Opened::Foreign:
        Log::Error("stored values: " + path + " is not a store of this game (" + a.error + "); left it untouched" + memoryOnly);
        return;
    case Opened::Unusable:
    case Opened::Damaged:
        if (!fs::exists(fs::symlink_status(path, ec))) Log::Error("stored values: cannot create " + path + " (" + a.error + ")" + memoryOnly);
        else Log::Error("stored values: cannot open " + path + " (" + a.error + ")" + memoryOnly);
        return;
    }
}

const std::string& Prefs::FilePath() { return S().path; }

void Prefs::UseMemory() {
    Close();
    auto& s = S();
    s.values.clear();
    s.dirty.clear();
    s.wipe = false;
}

void Prefs::Commit() {
    auto& s = S();
    if (!HasPendingChanges()) return;
    if (s.db) {
        std::string error;
        if (!WriteChanges(s, error)) {
            if (!s.commitFailing) Log::Error("stored values: cannot write " + s.path + " (" + error + "); will retry");
            s.commitFailing = true;
            return;
        }
        if (s.commitFailing) Log::Info("stored values: " + s.path + " written again");
        s.commitFailing = false;
    }
    s.dirty.clear();
    s.wipe = false;
    ++s.commits;
}

void Prefs::Close() {
    auto& s = S();
    if (s.db) sqlite3_busy_timeout(s.db, kOpenBusyTimeoutMs);  // nothing retries the last commit
    Commit();
    if (!s.db) return;
    if (HasPendingChanges()) Log::Error("stored values: closing " + s.path + " with changes that could not be written");
    s.CloseDatabase();
    s.dirty.clear();
    s.wipe = false;
    s.commitFailing = false;
}

bool Prefs::HasPendingChanges() {
    const auto& s = S();
    return s.wipe || !s.dirty.empty();
}

int64_t Prefs::CommitCount() { return S().commits; }

void Prefs::AbandonForTest() {
    auto& s = S();
    s.CloseDatabase();
    s.values.clear();
    s.dirty.clear();
    s.wipe = false;
    s.commitFailing = false;
}

} // namespace engine
