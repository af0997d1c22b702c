// The board-wide turns of obstacles after every move (the traps open or close, the "NDL2" pieces fall
// back to "NDL1") and the test of a cell that a landing plane uses to tell whether a hit there still
// serves the level.
#include <algorithm>
#include <array>
#include <string_view>

#include "data/Ulti.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj_HDJ.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr double kFallBackMs = 5000;   // an "NDL2" stamped longer ago than this falls back
constexpr double kNoStampMs = -20000;  // the stamp once a sweep has read it
constexpr int kNDL1Picture = 133;

// Every piece of the visible board, rows from the bottom, columns from the left.
template <class F>
void EachPiece(F&& f) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!level || !grid) return;
    for (int row = 0; row < level->GribVisibleSize.height; ++row)
        for (int col = 0; col < level->GribVisibleSize.width; ++col)
            if (Obj* piece = grid->PieceAt(row, col)) f(*piece);
}

bool PieceOfKeyAtOrAbove(const std::string& key, int row, int col) {
    const levelmanagersCandy* level = levelmanagersCandy::instance.TryGet();
    const ObjGevelmoraneration* grid = ObjGevelmoraneration::instance.TryGet();
    if (!level || !grid) return false;
    for (int r = row; r < level->GribVisibleSize.height; ++r)
        if (const Obj* piece = grid->PieceAt(r, col); piece && piece->data.key == key) return true;
    return false;
}
} // namespace

void SkillManager::ChangeHDJ() {
    EachPiece([](Obj& piece) {
        if (piece.data.key != "NHDJ1" && piece.data.key != "NHDJ2") return;
        if (Obj_HDJ* trap = piece.objHdj.TryGet()) trap->MoveChange();
    });
}

void SkillManager::ChangeDL() {
    const MyResources* res = MyResources::instance.TryGet();
    EachPiece([res](Obj& piece) {
        if (piece.data.key != "NDL2") return;
        const double now = engine::Clock::GameMs();
        const double stamp = piece.dltime;
        piece.dltime = kNoStampMs;
        if (now - stamp <= kFallBackMs) return;
        piece.data.key = "NDL1";
        if (engine::SpriteRenderer* img = piece.img.TryGet(); img && res) img->SetSprite(res->GetObjImg(kNDL1Picture));
    });
}

bool SkillManager::checkRenwu(float row, float column, int bcount) {
    if (bcount > 1) return false;
    const int r = int(row), c = int(column);
    const std::vector<std::string> keys = Ulti::getRenwuKey();
    if (Ulti::CheckObjNull_Skill(r, c, false)) {
        const ObjGevelmoraneration* grid = ObjGevelmoraneration::instance.TryGet();
        const Obj* piece = grid ? grid->PieceAt(r, c) : nullptr;
        if (piece && std::find(keys.begin(), keys.end(), piece->data.clearkey) != keys.end()) return false;
    }
    if (const levelmanagersCandy* level = levelmanagersCandy::instance.TryGet()) {
        if (level->isXN && PieceOfKeyAtOrAbove("NXN", r, c)) return false;
        if (level->isNQW && PieceOfKeyAtOrAbove("NQW", r, c)) return false;
    }
    if (Ulti::CheckObjNull_Down(r, c, false)) return false;
    if (!Ulti::CheckObjNull_Top(r, c, false)) return true;
    const TopvelmoraGeneration* covers = TopvelmoraGeneration::instance.TryGet();
    const TopObj* cover = covers ? covers->TopObjAt(r, c) : nullptr;
    if (!cover) return true;
    constexpr std::array<std::string_view, 4> kShields = {"NHTOP", "NWK", "NTS", "NTS1"};
    return std::find(kShields.begin(), kShields.end(), cover->top.Key) == kShields.end();
}

} // namespace game
