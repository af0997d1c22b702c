// The board harness's scenario side: swaps as a player makes them, playing a level to its end, and what the board
// did (its sounds, credit requests, pet log and drop requests), with the silent sounds that let the
// recording audio device hear every sound the board plays.
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "data/DataGameObj.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "board_ui/GameUI.h"
#include "board_ui/GuideHandPoint.h"
#include "board_ui/GuideUI.h"
#include "platform/ui/Canvas.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "data/UserData.h"
#include "meta/DogrenwuManager.h"
#include "play/pieces/Obj.h"
#include "shell/LoadingObj.h"
#include "shell/MyUiManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/io/Resources.h"
#include "support/BoardHarness.h"
#include "support/SoundFiles.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {
// The shipped art and the silent clips, in a folder of this test process: every board uses the same, so
// it is made once and removed when the process ends (by the process that made it, not a forked child).
class SilentAssets {
public:
    SilentAssets() {
        // An earlier process with the same id may have left its folder behind, so the build starts
        // from nothing.
        fs::remove_all(path_);
        const fs::path assets = fs::path(SourceRoot()) / "assets";
        fs::create_directories(path_);
        // The top entries are linked, not copied. "sounds" is left out because the clips are
        // written under that name below, and through a link they would land in the source tree.
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.path().filename() != "sounds")
                fs::create_directory_symlink(fs::absolute(entry.path()), path_ / entry.path().filename());
        std::stringstream table(ReadFile(fs::path(SourceRoot()) / "content" / "tables" / "DataGameAudio.txt"));
        // Unsigned 8-bit samples rest at 0x80, so a clip filled with that byte is silent; zeros
        // would be full negative swing.
        const std::string clip = WavBytes(1000, 1, 8, 100, '\x80');
        int line = 0;
        // The table's first two lines are skipped, as is a row without '|'. What follows the first
        // '|' names the file: a row "7|flyhit" gives velmorasoundflyhit.wav.
        for (std::string row; std::getline(table, row);)
            if (++line > 2 && row.find('|') != std::string::npos)
                WriteFile(path_ / "sounds" / "velmorasd" / ("velmorasound" + row.substr(row.find('|') + 1) + ".wav"), clip);
    }
    ~SilentAssets() {
        // With an error code a failed removal is ignored; the throwing form could end the process
        // from inside a destructor.
        std::error_code ec;
        if (getpid() == owner_) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    // Must stay declared before path_, whose initializer reads it: members are initialized in the
    // order of declaration.
    const pid_t owner_ = getpid();
    const fs::path path_ = fs::temp_directory_path() / ("board_harness_" + std::to_string(owner_) + "_assets");
};
} // namespace

// The folder is built on the first call and lives until the process exits. Later calls only point
// the resources at it again.
void BoardHarness::UseSilentSounds() {
    static const SilentAssets assets;
    engine::Resources::SetAssetsRoot(assets.path().string());
}

// ---- playing as a player

bool BoardHarness::Playable() const {
    // Both are looked up afresh on each call, because a scene change replaces them. A missing
    // controller means not playable, while a missing GameUI only skips its own checks.
    const game::GameManager* m = game::GameManager::instance.TryGet();
    const game::GameUI* display = game::GameUI::instance.TryGet();
    if (!m || m->Starting() || m->wait || m->gamePaused || m->shufflePlayIng || m->skillPlayIng || m->CheckQuic())
        return false;
    // A controller whose first frame has not come yet has not started its level.
    if (!m->startRoutine) return false;
    // The level's first passes hand over once (and drop a pick made meanwhile): a player's first
    // drag comes after that.
    const game::DropManager* drops = game::DropManager::instance.TryGet();
    if (drops && drops->Running() && m->startWaitCalls == 0) return false;
    if (display && (display->isWin || display->isPaused || display->bsendskilling)) return false;
    // A panel on screen (or one still sliding away) takes the pointer.
    return OpenPanel().empty();
}

// Runs the game's clock while it waits, so the board can change during the call; a piece pointer
// taken before may be stale afterwards.
bool BoardHarness::WaitUntilPlayable(float timeoutSeconds) {
    return game_.RunUntil([this] { return Playable(); }, timeoutSeconds);
}

// Drags from one cell to the other and tells whether the game took the drag as a swap. False also
// covers a board that did not become playable in time, in which case no pointer event is sent.
bool BoardHarness::Swap(int row1, int col1, int row2, int col2) {
    if (!WaitUntilPlayable()) return false;
    // Cleared first, so a drag that is not taken leaves no time behind from an earlier action.
    actionTime_.reset();
    const engine::Vec2 from = CellToScreen(row1, col1), to = CellToScreen(row2, col2);
    game_.runner().PointerDown(from);
    // Each pointer step gets a frame of its own, so the game sees press, moves and release one
    // after the other.
    game_.RunFrames(1);
    // A quarter, a half, then the whole way: the first two stay within the drag's reach (at least half
    // a cell on any board), so the swap is taken on the last move, a frame before the release.
    for (const float share : {0.25f, 0.5f, 1.0f}) {
        game_.runner().PointerMove(from + (to - from) * share);
        game_.RunFrames(1);
        // Stamped on the first frame that shows the swap; the check on actionTime_ keeps a later
        // frame from moving it.
        if (manager().jiaohuanstate && !actionTime_) actionTime_ = engine::Clock::Time();
    }
    // Read before the release, so whatever that last frame does to the flag cannot change the
    // answer.
    const bool accepted = manager().jiaohuanstate;
    game_.runner().PointerUp(to);
    game_.RunFrames(1);
    return accepted;
}

// Scans from 0,0 row by row and returns the first pair that would work, so the same board gives
// the same move. It only asks the game's own check and swaps nothing itself.
std::optional<BoardHarness::Move> BoardHarness::FindMove() const {
    game::ObjGevelmoraneration& grid = pieces();
    // A piece qualifies when its own flag and its table entry both allow a change, it is in no
    // special state and no cover lies on it. Null is refused here, so the callers pass PieceAt's
    // result straight in.
    const auto swappable = [this](const game::Obj* p) {
        return p && p->data.b_Change && p->data.objState() == game::ObjState::None &&
               game::DataGameObj::Instance().GetKeyAndType(p->data.key, game::DataGameObjType::b_Change) == "1" &&
               !covers().TopObjAt(int(p->data.pos.x), int(p->data.pos.y));
    };
    for (int row = 0; row < objArray().rows(); ++row)
        for (int col = 0; col < objArray().cols(); ++col) {
            game::Obj* a = PieceAt(row, col);
            if (!swappable(a)) continue;
            // Only the neighbours at column + 1 and row + 1 are tried. The other two directions
            // were covered when those cells were the starting piece, so each pair comes up once.
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                game::Obj* b = PieceAt(row + dr, col + dc);
                if (!swappable(b)) continue;
                // A fresh list for each pair, so nothing collected for one pair reaches the next;
                // its contents are not used.
                game::ObjList scratch;
                // Asked with the pieces in both orders, and one yes is enough.
                if (grid.PD_CanRemoveAndSkill(a, b, scratch, 2) || grid.PD_CanRemoveAndSkill(b, a, scratch, 2))
                    return Move{row, col, row + dr, col + dc};
            }
        }
    return std::nullopt;
}

// Stops at the first swap that cannot be found or made, so false may come after some swaps were
// already played. A count of zero returns true at once.
bool BoardHarness::PlaySwaps(int count) {
    for (int i = 0; i < count; ++i) {
        if (!WaitUntilPlayable() || !RunUntilStill()) return false;
        const std::optional<Move> m = FindMove();
        if (!m || !Swap(*m)) return false;
    }
    return true;
}

// Plays until WinPanel or LosePanel is the top panel. False means a wait ran out, no move was
// found or the passes were used up. The timeout applies to each of the two main waits in a pass,
// not to the whole game.
bool BoardHarness::PlayToEnd(int maxMoves, float timeoutSeconds, const std::function<std::optional<Move>()>& choose) {
    const auto ended = [this] {
        const std::string panel = OpenPanel();
        return panel == "WinPanel" || panel == "LosePanel";
    };
    // There is one pass more than maxMoves, so the end brought on by the last counted swap is
    // still seen: with 3, the fourth pass meets the result of the third swap.
    for (int i = 0; i <= maxMoves; ++i) {
        // An open offer ends this wait too, so that the block below can answer it.
        if (!game_.RunUntil([&] { return ended() || Offer().open || Playable(); }, timeoutSeconds)) return false;
        if (Offer().open) {
            // Out of moves: this player buys none, but reads the offer long enough for the win check
            // to see targets the last pieces met (the win closes the offer).
            game_.RunUntil([this] { return !Offer().open; }, 2);
            // Asked again because the offer may have closed by itself during those two seconds.
            if (Offer().open) GiveUp();
        }
        // Giving up or a win that closed the offer needs time to bring up its panel, so the state
        // is awaited once more before it is judged.
        if (!game_.RunUntil([&] { return ended() || Playable(); }, timeoutSeconds)) return false;
        if (ended()) return true;
        // Wait for the board to come to rest, as a player looking for a move would.
        game_.RunUntil([&] { return ended() || (Still() && Playable()); }, 5);
        if (ended()) return true;
        // An empty choose falls back to FindMove; a choose that returns nothing ends the game with
        // false.
        const std::optional<Move> m = choose ? choose() : FindMove();
        if (!m) return false;
        // A swap that is not taken is no failure here; it only uses up a pass, and the next one
        // looks again.
        Swap(*m);
    }
    return false;
}

// Turns the hint frames back into cells by comparing their positions with that of each cell.
// Frames on 2,3 and 2,4 give "2,3 2,4"; with neither frame active the result is empty.
std::string BoardHarness::Hint() const {
    std::string out;
    for (const engine::Ref<engine::GameObject>& frame : {manager().warnKuang1, manager().warnKuang2}) {
        const engine::GameObject* f = frame.TryGet();
        if (!f || !f->activeSelf()) continue;
        const engine::Vec3 at = f->transform().localPosition();
        // Positions are floats, so a cell counts as hit within 0.01 rather than on exact equality.
        for (int row = 0; row < objArray().rows(); ++row)
            for (int col = 0; col < objArray().cols(); ++col)
                if (engine::Vec3::Distance(at, game::DatavelmoraManager::GetPositionByRowCol(row, col)) < 0.01f)
                    out += (out.empty() ? "" : " ") + std::to_string(row) + "," + std::to_string(col);
    }
    return out;
}

// The sense is turned round: false from PD_DeadEnd is what counts as a dead board.
bool BoardHarness::DeadBoard() const { return !manager().PD_DeadEnd(); }

BoardHarness::OfferState BoardHarness::Offer() const {
    // The cast gives null both for a panel that is absent and for one of another type, and either
    // reads as no offer.
    const auto* panel = dynamic_cast<const game::LoseBuyStepPanel*>(game::MyUiManager::GetUI(game::LoseBuyStepPanel::kUIName));
    if (!panel || !panel->gameObject().activeInHierarchy()) return {};
    return {true, panel->coin};
}

// A tap that lands is not enough: true needs the offer gone within a second, so a purchase that
// leaves it open returns false.
bool BoardHarness::BuyMoves() {
    if (!Offer().open || !ClickUi("BuyStep")) return false;
    game_.RunUntil([this] { return !Offer().open; }, 1);  // the panel slides away
    return !Offer().open;
}
// Returns as soon as the tap is made, without waiting for the panel to close.
bool BoardHarness::GiveUp() { return Offer().open && ClickUi("GiveUp"); }

// ---- the level's state

int BoardHarness::MovesLeft() const { return game::DatavelmoraManager::moveStep(); }

BoardHarness::TutorialView BoardHarness::Tutorial() const {
    TutorialView view;
    // These three are static and are filled in even when no guide object is alive; the rest of the
    // view needs one.
    view.running = game::GuideUI::isGuideIng;
    // One less than the game's counter: a stepNumber of 3 is reported as step 2.
    view.step = game::GuideUI::stepNumber - 1;
    view.type = game::GuideUI::GuideType;
    const game::GuideUI* guide = game::GuideUI::instance.TryGet();
    if (!guide) return view;
    if (guide->guiWarnPanel && guide->guiWarnPanel->activeInHierarchy() && guide->guiWarnText)
        view.text = guide->guiWarnText->text();
    view.next = guide->guiWarnBt && guide->guiWarnBt->activeInHierarchy();
    // Without a visible hand, handClip and handAt keep their defaults, so check hand before
    // reading them.
    if (const game::GuideHandPoint* hand = guide->hand.TryGet(); hand && hand->gameObject().activeInHierarchy()) {
        view.hand = true;
        if (guide->handPointAnim && guide->handPointAnim->isPlaying()) view.handClip = guide->handPointAnim->currentClip();
        view.handAt = engine::Canvas::WorldToWindow(hand->gameObject().transform().position());
    }
    return view;
}

std::string BoardHarness::MascotClip() const {
    const game::GameUI& gui = ui();
    const auto current = gui.animaiconAnim ? gui.animaiconAnim->GetCurrent(0) : nullptr;
    // Empty both when there is no animation component and when nothing is current on it.
    return current ? current->animationName() : "";
}

bool BoardHarness::MenuShown() const {
    const game::GameUI& gui = ui();
    return gui.pausedAnim && gui.pausedAnim->gameObject().activeInHierarchy();
}

bool BoardHarness::BubbleShown() const { return ui().AdFreeC_SkillShown(); }
int BoardHarness::Score() const { return game::DatavelmoraManager::score; }
int BoardHarness::Stars() const { return game::DatavelmoraManager::star; }
bool BoardHarness::IsWon() const { return ui().isWin; }
game::GameEndState BoardHarness::EndState() const { return game::GameManager::gameEndState; }

// Each visible panel overwrites the one before, so the last in entries() order wins. Empty means
// none is on screen, which Playable relies on.
std::string BoardHarness::OpenPanel() const {
    std::string top = "";
    for (const auto& [name, panel] : game::MyUiManager::_1().entries())
        if (panel && panel->gameObject().activeInHierarchy()) top = name;
    return top;
}

// Stricter than OpenPanel: a panel that is closing no longer counts here, though OpenPanel names
// it until its object goes inactive.
bool BoardHarness::PanelShown(const std::string& name) const {
    const game::MyUIBase* panel = game::MyUiManager::GetUI(name);
    return panel && panel->gameObject().activeInHierarchy() && !panel->isClosing();
}

int BoardHarness::Lives() const { return game::UserData::GetUserLoveCount(); }
int BoardHarness::Coins() const { return game::UserData::DB_Coin(); }

bool BoardHarness::TapLevel(int level) { return ClickUi("Level" + std::to_string(level)); }

bool BoardHarness::WaitForLevel(int level, float timeoutSeconds) {
    // Remembers the controller alive at the time of the call. Call this before the new level's
    // controller appears, or the wait sees no change and runs out.
    const engine::Ref<game::GameManager> before = game::GameManager::instance;
    return game_.RunUntil(
        [&] {
            const game::GameManager* m = game::GameManager::instance.TryGet();
            const game::GameUI* display = game::GameUI::instance.TryGet();
            // Comparing controllers, not just level numbers, tells a replay of the same level from
            // the game that is still on screen.
            return m && m != before.TryGet() && display && display->nowplaylevel == level && !game::LoadingObj::instance &&
                   Playable();
        },
        timeoutSeconds);
}

// Fires a skill piece by a press and release on its cell. A cell without one returns false before
// any time passes.
bool BoardHarness::Tap(int row, int col) {
    const game::Obj* piece = PieceAt(row, col);
    if (!piece || piece->data.skillType == game::SkilltarvinType::None || !WaitUntilPlayable()) return false;
    // Read after the wait, so only a move counted from here on makes the result true: 4 before and
    // 5 after the release.
    const int used = game::DatavelmoraManager::alreadyMoveStep;
    const engine::Vec2 at = CellToScreen(row, col);
    game_.runner().PointerDown(at);
    game_.RunFrames(1);
    game_.runner().PointerUp(at);
    game_.RunFrames(1);
    actionTime_ = engine::Clock::Time();  // the release fired it
    return game::DatavelmoraManager::alreadyMoveStep > used;
}

// ---- logs

std::string BoardHarness::IdForm(const std::string& id) {
    // Ids carry the clock, which differs between runs. This form keeps their shape and masks the
    // changing digits, so logs can be compared as text.
    if (id.empty()) return "-";
    // The game millisecond stands after the id's letters ("LT1234-56"), or first, before a "-".
    static const std::regex lettered("^([A-Z]+)[0-9]+"), bare("^[0-9]+(?=-)"), rr("ms-[0-9]{2}");
    // The order matters: the last pattern looks for the "ms-" the first two put in. "LT1234-56"
    // turns into "LTms-56" and then "LTms-rr"; "1234-56" ends as "ms-rr".
    return std::regex_replace(std::regex_replace(std::regex_replace(id, lettered, "$1ms"), bare, "ms"), rr, "ms-rr");
}

std::vector<std::string> BoardHarness::HitLog() const {
    std::vector<std::string> out;
    for (const Hit& h : hits_) {
        std::string line = h.how + " " + std::to_string(h.row) + "," + std::to_string(h.col) + " " +
                           game::SkilltarvinTypeName(h.kind) + " " + IdForm(h.id);
        // A negative fromRow marks a hit without an origin, and the line then ends at the id.
        if (h.fromRow >= 0) line += " from " + std::to_string(h.fromRow) + "," + std::to_string(h.fromCol);
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> BoardHarness::AllSounds() const {
    std::vector<std::string> out;
    // The cast is to a reference, so it throws std::bad_cast when the current device is not the
    // recording one.
    const auto& plays = dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Current()).plays();
    const std::string prefix = "velmorasd/velmorasound";
    // Starts at the mark set by ClearLogs. A clip under the prefix loses it, so
    // "velmorasd/velmorasoundflyhit" reads "flyhit"; any other keeps its full name.
    for (size_t i = soundsFrom_; i < plays.size(); ++i)
        out.push_back(plays[i].clip.rfind(prefix, 0) == 0 ? plays[i].clip.substr(prefix.size()) : plays[i].clip);
    return out;
}

std::vector<std::string> BoardHarness::Sounds() const {
    static const std::set<std::string> elsewhere = {"target_fly", "madness_collect_fly", "rw0",   "coin_appear", "flyhit",
                                                    "good",       "great",               "perfect", "unbelievable"};
    std::vector<std::string> out = AllSounds();
    // Only whole names match, so a clip whose name merely begins with "good" stays. AllSounds
    // still has the ones dropped here.
    std::erase_if(out, [](const std::string& s) { return elsewhere.count(s) > 0; });
    return out;
}

std::vector<std::string> BoardHarness::Credits() const {
    std::vector<std::string> out;
    const game::FlyGenervelmoraation* fly = game::FlyGenervelmoraation::instance.TryGet();
    if (!fly) return out;
    // An empty key or target becomes "-", so a line keeps its four fields: type 2 with no key,
    // target "A" and index 0 gives "2 - A 0".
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
    // The mark is capped at the list's size. A new manager may hold fewer entries than the mark
    // from an earlier one, and 5 steps into a list of 2 would pass its end.
    return std::vector<std::string>(pet->removed.begin() + long(std::min(petsFrom_, pet->removed.size())), pet->removed.end());
}

int BoardHarness::DropRequests() const {
    const game::DropManager* drops = game::DropManager::instance.TryGet();
    // The game's counter only has meaning as a difference: a mark of 7 and a counter of 9 give 2.
    return drops ? drops->requests - dropsFrom_ : 0;
}

std::vector<std::string> BoardHarness::Reports() const { return reports_; }

// The harness's own logs are emptied, while the game's lists stay untouched and only the marks
// move to their ends. With 12 sounds played, AllSounds next starts at index 12. A manager that is
// not alive keeps its old mark.
void BoardHarness::ClearLogs() {
    reports_.clear();
    soundsFrom_ = dynamic_cast<engine::RecordingAudioDevice&>(engine::AudioDevice::Current()).plays().size();
    if (const auto* fly = game::FlyGenervelmoraation::instance.TryGet()) creditsFrom_ = fly->requests.size();
    if (const auto* pet = game::DogrenwuManager::instance.TryGet()) petsFrom_ = pet->removed.size();
    if (const auto* drops = game::DropManager::instance.TryGet()) dropsFrom_ = drops->requests;
    hits_.clear();
    planes_.clear();
}

} // namespace testsupport
