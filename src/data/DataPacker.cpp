/*
 * Turns the content folder into packed data files in two phases. The plan phase reads and checks
 * the tables and JSON files, collecting output texts and problems in one Plan without touching the
 * data folder. Only a plan without problems reaches WriteAll, which deletes stale packed files,
 * writes the changed ones and reads each of those back. Content problems are gathered rather than
 * thrown, so one run can report many of them.
 */
#include "data/DataPacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "data/MyvelmoraData.h"
#include "data/NrbfReader.h"
#include "data/NrbfWriter.h"
#include "data/TableCatalog.h"
#include "data/TableChecker.h"
#include "data/TableText.h"

namespace fs = std::filesystem;

namespace game {

namespace {

bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

bool Ignored(const std::string& name) { return name.empty() || name[0] == '.' || name == "README.md"; }

std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A missing folder counts as empty, so levels, tutorials and drops are optional; missing
    // tables are reported by PlanTables itself.
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (!Ignored(entry.path().filename().string())) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the problem list in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Packing plan: output path (relative to the data folder) -> text, plus the problems found.
struct Plan {
    std::map<std::string, std::string> outputs;
    std::vector<std::string> problems;

    void Problem(const fs::path& file, int line, const std::string& message) {
        problems.push_back(file.string() + ":" + std::to_string(line) + ": " + message);
    }
};

void PlanTables(const fs::path& folder, Plan& plan) {
    std::set<std::string> known;
    for (const TableInfo& table : TableCatalog::All()) {
        const fs::path file = folder / (table.className + ".txt");
        // Registered before the read, so a table that exists but cannot be read is not also
        // reported as unknown below.
        known.insert(file.filename().string());
        std::string text;
        if (!ReadFile(file, text)) {
            plan.Problem(file, 0, "missing: every table ships, its two header lines at least");
            continue;
        }
        const auto problems = TableChecker::Check(text, table.columnCount, table.skipEmptyLines);
        for (const TableProblem& p : problems) plan.Problem(file, p.line, p.message);
        if (!problems.empty()) continue;
        // A trial parse of a text the checker accepted: its result is dropped, and only an
        // exception matters.
        try {
            TableText::Parse(text, table.columnCount, table.skipEmptyLines, table.className);
        } catch (const std::exception& e) {
            plan.Problem(file, 0, e.what());
            continue;
        }
        plan.outputs[std::string(MyvelmoraData::kTableFolder) + "/" + MyvelmoraData::TableFileName(table.tableName)] = text;
    }
    for (const fs::path& file : FilesOf(folder))
        if (!known.count(file.filename().string())) plan.Problem(file, 0, "not a table of the game");
}

void PlanJson(const fs::path& folder, std::string_view outFolder, std::string (*fileName)(int), Plan& plan) {
    for (const fs::path& file : FilesOf(folder)) {
        const int level = DataPacker::LevelOfFileName(file.filename().string());
        if (level < 1) {
            plan.Problem(file, 0, "expected a file named level_<n>.json");
            continue;
        }
        std::string text;
        if (!ReadFile(file, text)) {
            plan.Problem(file, 0, "cannot be read");
            continue;
        }
        const auto problems = DataPacker::CheckJson(text);
        for (const std::string& p : problems) plan.problems.push_back(file.string() + ":" + p);
        if (problems.empty()) plan.outputs[std::string(outFolder) + "/" + fileName(level)] = text;
    }
}

void WriteAll(const fs::path& out, const Plan& plan, std::vector<std::string>& problems) {
    for (std::string_view folder : {MyvelmoraData::kTableFolder, MyvelmoraData::kLevelFolder, MyvelmoraData::kGuideFolder}) {
        fs::create_directories(out / folder);
        // FilesOf returns a finished list, so removing files here does not disturb a running
        // directory iteration. Only .lumo files without a planned output go.
        for (const fs::path& file : FilesOf(out / folder))
            if (file.extension() == ".lumo" && !plan.outputs.count(std::string(folder) + "/" + file.filename().string()))
                fs::remove(file);
    }
    for (const auto& [relative, text] : plan.outputs) {
        const std::string bytes = DataPacker::Wrap(text);
        const fs::path path = out / relative;
        std::string existing;
        // Files that already hold the same bytes are not rewritten and skip the read-back.
        if (ReadFile(path, existing) && existing == bytes) continue;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing flushes the buffer, so a late write error shows in the stream state tested next.
        file.close();
        if (!file) problems.push_back(path.string() + ":0: cannot be written");
        // The game's own reader must get the text back unchanged.
        if (!ReadFile(path, existing) ||
            NrbfReader::ReadText(existing, MyvelmoraData::kRecordClass, MyvelmoraData::kRecordMember) != text)
            problems.push_back(path.string() + ":0: does not read back");
    }
}

} // namespace

std::vector<std::string> DataPacker::CheckJson(std::string_view text) {
    try {
        const auto json = nlohmann::ordered_json::parse(text.begin(), text.end());
        if (!json.is_object()) return {"1: the file must hold one JSON object"};
        return {};
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and can point one past the text, hence the minus one and the clamp.
        // For an error at byte 5 of a text whose second byte is its only newline, end is 4, one
        // newline lies before it, and the line is 2.
        const size_t end = std::min(text.size(), e.byte > 0 ? size_t(e.byte) - 1 : size_t(0));
        const long line = 1 + std::count(text.begin(), text.begin() + long(end), '\n');
        return {std::to_string(line) + ": " + e.what()};
    }
}

std::string DataPacker::Wrap(std::string_view text) {
    return NrbfWriter::WriteText(MyvelmoraData::kRecordClass, MyvelmoraData::kRecordMember, text,
                                 MyvelmoraData::kRecordLibrary);
}

int DataPacker::LevelOfFileName(const std::string& fileName) {
    const std::string prefix = "level_", suffix = ".json";
    // Requires at least one character between prefix and suffix: "level_7.json" has 12 characters
    // against 6 + 5. This also keeps the suffix position and digits[0] valid.
    if (fileName.size() <= prefix.size() + suffix.size() || fileName.rfind(prefix, 0) != 0 ||
        fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0)
        return -1;
    const std::string digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    const auto isDigit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    // Nine digits reach at most 999999999, so std::stoi cannot overflow a 32-bit int;
    // "level_07.json" gives -1.
    if (digits.size() > 9 || digits[0] == '0' || !std::all_of(digits.begin(), digits.end(), isDigit)) return -1;
    return std::stoi(digits);
}

std::vector<std::string> DataPacker::Pack(const std::string& contentFolder, const std::string& dataFolder) {
    const fs::path content(contentFolder);
    Plan plan;
    PlanTables(content / "tables", plan);
    PlanJson(content / "levels", MyvelmoraData::kLevelFolder, MyvelmoraData::LevelFileName, plan);
    PlanJson(content / "tutorials", MyvelmoraData::kGuideFolder, MyvelmoraData::GuideFileName, plan);
    // Drops share the guide folder with the tutorials; the prefixes keep the two files of level 3,
    // lumog23.lumo and lumod23.lumo, apart.
    PlanJson(content / "drops", MyvelmoraData::kGuideFolder, MyvelmoraData::DropFileName, plan);
    if (!plan.problems.empty()) return plan.problems;
    std::vector<std::string> problems;
    // An exception, such as a file system error, ends the writing early and becomes one more
    // problem; files written before it stay.
    try {
        WriteAll(fs::path(dataFolder), plan, problems);
    } catch (const std::exception& e) {
        problems.push_back(dataFolder + ":0: " + e.what());
    }
    return problems;
}

} // namespace game
