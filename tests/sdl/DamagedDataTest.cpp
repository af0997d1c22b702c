// The game run on damaged copies of its shipped data folder, one damaged file at a time: a table that
// cannot be read stops the game at its start with a message that names the file; a level that cannot
// be loaded is logged with its file and place, and the first launch goes on to the map. Nothing is
// left half built behind a caught exception (the suite also runs under the sanitizers).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "SdlTestSupport.h"
#include "data/DataPacker.h"
#include "platform/io/Json.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

// The shipped text of a content file, from the source tree.
std::string Content(const std::string& relative) { return Read(fs::path(testsupport::SourceRoot()) / "content" / relative); }

struct Damage {
    const char* name;
    const char* file;                                     // in the data folder
    std::function<std::string()> bytes;                   // what the file holds instead
    int exitCode;                                         // 3: the game stops at its start
    const char* said;                                     // in the game's output
};

// The game's data folder, beside it.
fs::path ShippedData() { return fs::path(CANDY_EXE).parent_path() / "data"; }

// A copy of the shipped data folder, with one file replaced.
std::string DamagedCopy(const std::string& dir, const Damage& d) {
    const fs::path data = fs::path(dir) / "data";
    fs::remove_all(data);
    fs::copy(ShippedData(), data, fs::copy_options::recursive);
    if (d.bytes) {
        Write(data / d.file, d.bytes());
    } else {  // oversized: a sparse file past the data folder's limit
        fs::resize_file(data / d.file, 65u << 20);
    }
    return data.string();
}

std::string Table(const char* file) { return Read(ShippedData() / "velmora" / file); }

// The sound table's text with its last row changed.
std::string SoundTable(const std::function<void(std::string&, std::string&)>& edit) {
    std::string text = Content("tables/DataGameAudio.txt");
    const size_t last = text.rfind('\n');
    std::string head = text.substr(0, last + 1), row = text.substr(last + 1);
    edit(head, row);
    return game::DataPacker::Wrap(head + row);
}

// Level 1 with an edit of its JSON.
std::string LevelOne(const std::function<void(engine::Json&)>& edit) {
    engine::Json level = engine::ParseJson(Content("levels/level_1.json"));
    edit(level);
    return game::DataPacker::Wrap(level.dump());
}

} // namespace

TEST(DamagedData, ATableThatCannotBeReadStopsTheGameAndALevelThatCannotBeLoadedGoesToTheMap) {
    const std::string sounds = "velmora/velmoraAud.lumo", level = "clevels/c_21.lumo";
    const Damage cases[] = {
        {"an empty sound table", sounds.c_str(), [] { return std::string(); }, 3,
         "data file velmora/velmoraAud.lumo: data record: truncated"},
        {"a truncated sound table", sounds.c_str(), [] { const std::string t = Table("velmoraAud.lumo"); return t.substr(0, t.size() / 2); },
         3, "data file velmora/velmoraAud.lumo: data record: truncated"},
        {"a short row in the sound table", sounds.c_str(),
         [] { return SoundTable([](std::string&, std::string& row) { row = row.substr(0, row.find('|')); }); }, 3,
         "table DataGameAudio, line"},
        {"a sound key twice", sounds.c_str(), [] { return SoundTable([](std::string& head, std::string& row) { head += row + "\n"; }); },
         3, "is present twice"},
        {"an oversized sound table", sounds.c_str(), nullptr, 3, "velmoraAud.lumo\" is 68157440 bytes, over the limit"},
        {"bytes after the piece table's record", "velmora/velmoraOb.lumo", [] { return Table("velmoraOb.lumo") + "x"; }, 3,
         "data file velmora/velmoraOb.lumo: data record: bytes after the end of the stream"},
        {"a damaged language table", "velmora/velmoraLangauge.lumo", [] { return Table("velmoraLangauge.lumo").substr(0, 100); }, 3,
         "data file velmora/velmoraLangauge.lumo"},
        {"level 1 with two weights of 2^31 - 1", level.c_str(),
         [] { return LevelOne([](engine::Json& j) { j["spawnWeights"] = {{"A", 2147483647}, {"B", 2147483647}}; }); }, 0,
         "the level does not start: clevels/c_21.lumo: spawnWeights.B: brings the weights' sum to 4294967294"},
        {"level 1 with 2^31 - 1 moves", level.c_str(),
         [] { return LevelOne([](engine::Json& j) { j["settings"]["moves"] = 2147483647; }); }, 0,
         "the level does not start: clevels/c_21.lumo: settings.moves: is 2147483647, not from 0 to 999"},
        {"level 1 on 200 x 200 cells", level.c_str(),
         [] {
             return LevelOne([](engine::Json& j) {
                 j["board"]["size"] = {{"width", 200}, {"height", 200}};
                 for (const char* layer : {"floor", "cover", "underTile", "pieces", "collectables", "portals"})
                     j["board"][layer] = engine::Json::array();
                 for (int r = 0; r < 200; ++r) {
                     j["board"]["floor"].push_back(std::vector<std::string>(200, "X"));
                     j["board"]["pieces"].push_back(std::vector<std::string>(200, "@"));
                     for (const char* layer : {"cover", "underTile", "collectables", "portals"})
                         j["board"][layer].push_back(std::vector<std::string>(200, "N"));
                 }
             });
         },
         0, "the level does not start: clevels/c_21.lumo: board.size.width: is 200, not from 1 to 15"},
        {"level 1 with an unknown piece key", level.c_str(),
         [] { return LevelOne([](engine::Json& j) { j["board"]["pieces"][4][4] = "AA#@#@#@#"; }); }, 0,
         "the level does not start: clevels/c_21.lumo: board.pieces[4][4] \"AA#@#@#@#\" (row 4, column 4): no piece of the piece table"},
    };
    int n = 0;
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        const std::string dir = sdltest::ScratchFolder("damaged-data-" + std::to_string(++n));
        const std::string data = DamagedCopy(dir, d);
        const std::string out = dir + "stderr.txt", shot = dir + "last.png";
        const int status = std::system(("GAME_DATA=" + data + " GAME_USER_DIR=" + dir + "user timeout 60 " + CANDY_EXE +
                                        " --offscreen --no-audio --frames 400 --screenshot " + shot + " 2>" + out)
                                           .c_str());
        const std::string err = Read(out);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, d.exitCode) << err;
        EXPECT_NE(err.find(d.said), std::string::npos) << err;
        EXPECT_EQ(err.find("exception in"), std::string::npos) << err;  // nothing caught by a frame's guard
        if (d.exitCode == 3) {
            EXPECT_NE(err.find("candy: the game's data cannot be read: "), std::string::npos) << err;
            continue;
        }
        // The last frame shows the map: the sea-blue strip of its level button, at the window's left edge.
        SDL_Surface* last = IMG_Load(shot.c_str());
        ASSERT_NE(last, nullptr) << IMG_GetError();
        const sdltest::Rgb strip = sdltest::PixelAt(last, 4, 800);
        EXPECT_TRUE(strip.b > 200 && strip.g > 130 && strip.r < 130) << "not on the map";
        SDL_FreeSurface(last);
    }
}
