#pragma once
// Where the window app finds its files: the assets folder (sprites, fonts, sounds), the packed data
// folder, and the user's writable folder for stored values.
#include <string>

namespace engine::sdl {

class SdlPaths {
public:
    // The folder of the executable, with a trailing slash ("" when unknown).
    static std::string BaseFolder();
    // GAME_ASSETS, else an "assets" folder next to the executable or up to three folders above it
    // (a build folder inside the source tree), else GAME_ROOT/assets; "" when none exists.
    static std::string FindAssetsRoot();
    // The packed data folder: GAME_DATA when it is set, else "data" next to the executable.
    struct DataRoot {
        std::string folder;  // with a trailing slash; "" when there is none
        std::string from;    // where it was found, for the log
        std::string error;   // GAME_DATA is set but names no readable folder
    };
    static DataRoot FindDataRoot();
    // The per-user writable folder with a trailing slash (GAME_USER_DIR overrides, for tests).
    static std::string UserFolder();

    static bool IsDirectory(const std::string& path);
};

} // namespace engine::sdl
