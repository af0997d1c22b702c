#pragma once
// The app's folders: the read-only data folder that ships with the game (packed tables, levels,
// tutorials) and the user's writable folder (stored values).
#include <stdexcept>
#include <string>

namespace engine {

// A data-folder file that is missing, unreadable or too large, or a path that is refused.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolder {
public:
    // The data folder ("": none, and every read fails).
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    // Reads a whole file by a path relative to the data folder ("velmora/DataGameObj.lumo").
    // An absolute path, one with ".." parts, or one whose real location (links followed) is outside
    // the folder is refused with FileError; so is a file over 64 MB, before anything is read.
    static std::string ReadAll(const std::string& relativePath);
    static bool Exists(const std::string& relativePath);

    static void SetUserFolder(const std::string& folder);
    static const std::string& UserFolder();
};

} // namespace engine
