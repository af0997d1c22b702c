/*
 * Resolves folders from environment variables and from places around the executable, testing
 * candidates on disk. Folders come back through WithSlash, so a file name can be appended
 * directly; an empty string, or an empty folder in DataRoot, means none was found.
 */
#include "platform/sdl/SdlPaths.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine::sdl {

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset.
    return v && *v ? v : "";
}

std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}
} // namespace

bool SdlPaths::IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

std::string SdlPaths::BaseFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string out = base;
    // SDL allocated the string, so SDL must free it once it is copied.
    SDL_free(base);
    return WithSlash(out);
}

std::string SdlPaths::FindAssetsRoot() {
    if (auto env = Env("GAME_ASSETS"); IsDirectory(env)) return WithSlash(env);
    std::string up = BaseFolder();
    // From /g/build/bin/ this tries /g/build/bin/assets, /g/build/assets, /g/assets and /assets.
    // Asking for sprites inside passes over an unrelated folder named assets.
    for (int i = 0; i < 4 && !up.empty(); ++i, up += "../") {
        std::string candidate = up + "assets";
        if (IsDirectory(candidate + "/sprites"))
            return WithSlash(std::filesystem::weakly_canonical(candidate).string());
    }
    if (auto root = Env("GAME_ROOT"); IsDirectory(root + "/assets")) return WithSlash(root + "/assets");
    return "";
}

SdlPaths::DataRoot SdlPaths::FindDataRoot() {
    if (auto env = Env("GAME_DATA"); !env.empty()) {
        if (IsDirectory(env) && access(env.c_str(), R_OK | X_OK) == 0) return {WithSlash(env), "GAME_DATA", ""};
        // A set but unusable GAME_DATA ends the search, so a mistyped path is reported and not
        // hidden by the data beside the game.
        return {"", "GAME_DATA", "GAME_DATA=" + env + " names no readable folder (unset it to use the data beside the game)"};
    }
    std::string beside = BaseFolder() + "data";
    if (IsDirectory(beside)) return {WithSlash(beside), "beside the game", ""};
    return {};
}

std::string SdlPaths::UserFolder() {
    if (auto env = Env("GAME_USER_DIR"); !env.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(env, ec);
        return WithSlash(env);
    }
    char* pref = SDL_GetPrefPath("", "candy");
    if (!pref) return "";
    std::string out = pref;
    SDL_free(pref);
    return WithSlash(out);
}

} // namespace engine::sdl
