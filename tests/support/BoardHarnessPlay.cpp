// The board harness's scenario side: a swap through the level controller's path, and what the board
// did (its sounds, credit requests, pet log and drop requests), with the silent sounds that let the
// recording audio device hear every sound the board plays.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/DropManager.h"
#include "board/ObjGevelmoraneration.h"
#include "board/TopvelmoraGeneration.h"
#include "data/DataGameObj.h"
#include "flow/FlyGenervelmoraation.h"
#include "flow/GameManager.h"
#include "meta/DogrenwuManager.h"
#include "pieces/Obj.h"
#include "platform/audio/AudioDevice.h"
#include "platform/io/Resources.h"
#include "support/BoardHarness.h"
#include "support/SoundFiles.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
} // namespace

void BoardHarness::UseSilentSounds(const std::string& root) {
    const fs::path assets = fs::path(SourceRoot()) / "assets", mine = root;
    fs::create_directories(mine);
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.path().filename() != "sounds") fs::create_directory_symlink(fs::absolute(entry.path()), mine / entry.path().filename());
    std::stringstream table(ReadText(fs::path(SourceRoot()) / "content" / "tables" / "DataGameAudio.txt"));
    const std::string clip = WavBytes(1000, 1, 8, 100, '\x80');
    int line = 0;
    for (std::string row; std::getline(table, row);)
        if (++line > 2 && row.find('|') != std::string::npos)
            WriteBytes(mine / "sounds" / "velmorasd" / ("velmorasound" + row.substr(row.find('|') + 1) + ".wav"), clip);
    engine::Resources::SetAssetsRoot(mine.string());
}

// ---- a swap through the controller's path

bool BoardHarness::Swap(int row1, int col1, int row2, int col2) {
    game::Obj* a = PieceAt(row1, col1);
    game::Obj* b = PieceAt(row2, col2);
    if (!a || !b || a->data.objState() != game::ObjState::None) return false;
    const auto swappable = [this](const game::Obj& p) {
        return p.data.b_Change &&
               game::DataGameObj::Instance().GetKeyAndType(p.data.key, game::DataGameObjType::b_Change) == "1" &&
               !covers().TopObjAt(int(p.data.pos.x), int(p.data.pos.y));
    };
    if (!swappable(*a) || !swappable(*b)) return false;
    game::ObjGevelmoraneration& grid = pieces();
    if (!grid.DistanceChecker(&a->gameObject(), &b->gameObject())) return false;
    if (!grid.RuleChecker(&a->gameObject(), &b->gameObject())) return false;
    manager().ObjWait();
    return true;
}

// ---- logs

std::vector<std::string> BoardHarness::Sounds() const {
    std::vector<std::string> out;
    const auto& plays = dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Current()).plays();
    const std::string prefix = "velmorasd/velmorasound";
    for (size_t i = soundsFrom_; i < plays.size(); ++i)
        out.push_back(plays[i].clip.rfind(prefix, 0) == 0 ? plays[i].clip.substr(prefix.size()) : plays[i].clip);
    return out;
}

std::vector<std::string> BoardHarness::Credits() const {
    std::vector<std::string> out;
    const game::FlyGenervelmoraation* fly = game::FlyGenervelmoraation::instance.TryGet();
    if (!fly) return out;
    const auto word = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
    for (size_t i = creditsFrom_; i < fly->requests.size(); ++i) {
        const auto& r = fly->requests[i];
        out.push_back(std::to_string(r.levelsType) + " " + word(r.key) + " " + word(r.target) + " " +
                      std::to_string(r.crushindex));
    }
    return out;
}

std::vector<std::string> BoardHarness::Pets() const {
    const game::DogrenwuManager* pet = game::DogrenwuManager::instance.TryGet();
    if (!pet) return {};
    return std::vector<std::string>(pet->removed.begin() + long(std::min(petsFrom_, pet->removed.size())), pet->removed.end());
}

int BoardHarness::DropRequests() const {
    const game::DropManager* drops = game::DropManager::instance.TryGet();
    return drops ? drops->requests - dropsFrom_ : 0;
}

void BoardHarness::ClearLogs() {
    soundsFrom_ = dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Current()).plays().size();
    if (const auto* fly = game::FlyGenervelmoraation::instance.TryGet()) creditsFrom_ = fly->requests.size();
    if (const auto* pet = game::DogrenwuManager::instance.TryGet()) petsFrom_ = pet->removed.size();
    if (const auto* drops = game::DropManager::instance.TryGet()) dropsFrom_ = drops->requests;
}

} // namespace testsupport
