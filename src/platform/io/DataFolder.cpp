#include "platform/io/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

// No shipped file comes near this; a bigger one is refused before anything is read.
constexpr uint64_t kMaxFileBytes = 64ull << 20;

struct Folders {
    std::string root;   // "": no data folder
    fs::path realRoot;  // the root with its links resolved, once; empty until it could be
    std::string user = "user";
};

Folders& F() {
    static Folders folders;
    return folders;
}

const fs::path& RealRoot() {
    Folders& f = F();
    if (f.realRoot.empty() && !f.root.empty()) {
        std::error_code ec;
        f.realRoot = fs::canonical(f.root, ec);
        if (ec) f.realRoot.clear();
    }
    return f.realRoot;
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

fs::path FullPath(const std::string& relativePath) { return fs::path(F().root) / relativePath; }

// True when `real` (a resolved path) lies inside the resolved folder `root`.
bool Inside(const fs::path& real, const fs::path& root) {
    auto r = root.begin(), p = real.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // the empty last part of a root that ends in a slash
        if (p == real.end() || *p != *r) return false;
    }
    return p != real.end();
}

// A file descriptor closed at the end of its scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Where a relative path really leads, or "" when it is not a file inside the data folder; `why`
// says which. Its links are followed as the system follows them, from the root resolved once: only
// the part under the root is looked at, one component at a time.
fs::path Resolve(const std::string& relativePath, std::string& why) {
    if (F().root.empty()) {
        why = "no data folder";
        return {};
    }
    const fs::path full = FullPath(relativePath);
    const auto missing = [&] {
        why = "not found at " + full.string();
        return fs::path();
    };
    const fs::path& root = RealRoot();
    if (root.empty()) return missing();
    std::vector<fs::path> todo;  // the components still to walk, the next one last
    const auto walkNext = [&todo](const fs::path& p) {
        const size_t at = todo.size();
        for (const fs::path& part : p) todo.push_back(part);
        std::reverse(todo.begin() + long(at), todo.end());
    };
    walkNext(relativePath);
    fs::path at = root;
    struct stat st {};
    st.st_mode = S_IFDIR;
    for (int links = 0; !todo.empty();) {
        const fs::path part = std::move(todo.back());
        todo.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "/") {  // a link's absolute target starts from the top
            at = "/";
            continue;
        }
        if (part == "..") {  // only a link's target has any: it is taken from where the link is
            at = at.parent_path();
            continue;
        }
        const fs::path next = at / part;
        if (::lstat(next.c_str(), &st) != 0) return missing();
        if (S_ISLNK(st.st_mode)) {
            std::error_code ec;
            const fs::path target = fs::read_symlink(next, ec);
            if (ec || ++links > 40) return missing();
            walkNext(target);
            st.st_mode = S_IFDIR;
            continue;
        }
        at = next;
    }
    if (!Inside(at, root)) {
        why = "path leaves the data folder";
        return {};
    }
    if (!S_ISREG(st.st_mode)) return missing();
    return at;
}

} // namespace

void DataFolder::SetRoot(const std::string& folder) {
    F().root = folder;
    F().realRoot.clear();
}
const std::string& DataFolder::Root() { return F().root; }

std::string DataFolder::ReadAll(const std::string& relativePath) {
    const std::string refusal = RefusalOf(relativePath);
    if (!refusal.empty()) throw FileError("data file " + Shown(relativePath) + " refused: " + refusal);
    std::string why;
    const fs::path real = Resolve(relativePath, why);
    if (real.empty()) {
        const bool refused = why == "path leaves the data folder";
        throw FileError("data file " + Shown(relativePath) + (refused ? " refused: " : " ") + why);
    }
    auto cannot = [&](const std::string& what) {
        return FileError("data file " + Shown(relativePath) + " " + what + " at " + real.string());
    };
    // Opened without following a link at the last step and without waiting on a pipe put there since.
    Fd f{::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0) throw cannot("cannot be opened");
    if (!S_ISREG(st.st_mode)) throw cannot("is not a file");
    // The folders on the way may have been swapped for links since the path was resolved.
    char opened[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(f.fd)).c_str(), opened, sizeof opened);
    if (n > 0 && size_t(n) < sizeof opened && fs::path(std::string(opened, size_t(n))) != real)
        throw FileError("data file " + Shown(relativePath) + " refused: path leaves the data folder");
    if (uint64_t(st.st_size) > kMaxFileBytes)
        throw cannot("is " + std::to_string(uint64_t(st.st_size)) + " bytes, over the limit of " +
                     std::to_string(kMaxFileBytes >> 20) + " MB,");
    std::string bytes(size_t(st.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw cannot("cannot be read");
        done += size_t(n);
    }
    return bytes;
}

bool DataFolder::Exists(const std::string& relativePath) {
    std::string why;
    return RefusalOf(relativePath).empty() && !Resolve(relativePath, why).empty();
}

void DataFolder::SetUserFolder(const std::string& folder) { F().user = folder; }
const std::string& DataFolder::UserFolder() { return F().user; }

} // namespace engine
