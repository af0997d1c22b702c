#include "platform/io/DataFolder.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct Folders {
    std::string root = "data";
    std::string user = "user";
};

Folders& F() {
    static Folders folders;
    return folders;
}

// Why a relative path is refused, or "" when it stays inside the folder.
std::string RefusalOf(const std::string& path) {
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string::npos) return "path holds a NUL byte";
    if (path[0] == '/' || path[0] == '\\') return "absolute path";
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') return "absolute path";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return "path leaves the data folder";
        start = end + 1;
    }
    return "";
}

// The path as a message shows it (a NUL byte would end the message).
std::string Shown(const std::string& path) {
    std::string shown;
    for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "\"" + shown + "\"";
}

fs::path FullPath(const std::string& relativePath) {
    const std::string& root = F().root;
    return root.empty() ? fs::path(relativePath) : fs::path(root) / relativePath;
}

} // namespace

void DataFolder::SetRoot(const std::string& folder) { F().root = folder; }
const std::string& DataFolder::Root() { return F().root; }

std::string DataFolder::ReadAll(const std::string& relativePath) {
    const std::string refusal = RefusalOf(relativePath);
    if (!refusal.empty()) throw FileError("data file " + Shown(relativePath) + " refused: " + refusal);
    const fs::path full = FullPath(relativePath);
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) throw FileError("data file " + Shown(relativePath) + " not found at " + full.string());
    const auto size = fs::file_size(full, ec);
    std::ifstream in(full, std::ios::binary);
    if (ec || !in) throw FileError("data file " + Shown(relativePath) + " cannot be opened at " + full.string());
    std::string bytes(size_t(size), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    if (size_t(in.gcount()) != bytes.size()) throw FileError("data file " + Shown(relativePath) + " cannot be read at " + full.string());
    return bytes;
}

bool DataFolder::Exists(const std::string& relativePath) {
    if (!RefusalOf(relativePath).empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(FullPath(relativePath), ec);
}

void DataFolder::SetUserFolder(const std::string& folder) { F().user = folder; }
const std::string& DataFolder::UserFolder() { return F().user; }

} // namespace engine
