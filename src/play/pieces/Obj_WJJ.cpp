#include "play/pieces/Obj_WJJ.h"

#include "play/board/levelmanagersCandy.h"
#include "data/TableText.h"
#include "data/DataErrors.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"

namespace game {

namespace {
constexpr int kEmptyCounter = 10;  // a counter of 0 in the layout

int CellNumber(const std::string& text, int otherwise) {
    try {
        return TableText::ParseInt(text);
    } catch (const CellFormatError&) {
        return otherwise;
    }
}
} // namespace

void Obj_WJJ::SetUp(Obj& anchor, const std::string& key) {
    x = int(anchor.data.pos.x);
    y = int(anchor.data.pos.y);
    initKey(key);
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const bool inLayout = level && level->obj.Has(x, y);
    const int counter = inLayout ? CellNumber(levelmanagersCandy::GetObjKey_2(x, y), 0) : 0;
    initnumber(counter == 0 ? kEmptyCounter : counter);
    const std::string place = inLayout ? levelmanagersCandy::GetObjKey_3(x, y) : "@";
    order = place == "@" ? 1 : CellNumber(place, 1);
    if (level) level->isWJJ = true;
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->allwjj.push_back(this);
}

void Obj_WJJ::initKey(const std::string& key) {
    for (const char* letter : {"A", "B", "C", "D", "E"})
        if (key.find(letter) != std::string::npos) {
            mykey = letter;
            break;
        }
    if (key.size() > 5 && key[5] >= '1' && key[5] <= '4') mydir = key[5] - '0';
}

void Obj_WJJ::initnumber(int n) { max = n; }

void Obj_WJJ::ReadRemove() {
    if (max > 0) max -= 1;
}

void Obj_WJJ::Remove() { landed += 1; }

engine::Vec3 Obj_WJJ::NumberPosition() const { return transform().position(); }

const PieceKind Obj_WJJ::kind{
    .name = "colour launcher",
    .keys = {"NWJJ"},
    .byPart = true,
    .setUp =
        [](Obj& piece, const std::string& key, int type) {
            piece.ShowOwnPicture(type);
            const int row = int(piece.data.pos.x), col = int(piece.data.pos.y);
            const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
            const bool anchor = !level || !level->obj.Has(row, col) || levelmanagersCandy::GetObjKey_1(row, col) == "1";
            if (!anchor || !piece.otherObj) return;
            auto* launcher = engine::GameObject::Create("Obj_WJJ", piece.otherObj.Get())->AddComponent<Obj_WJJ>();
            piece._Obj_WJJ = launcher;
            launcher->SetUp(piece, key);
        },
};

} // namespace game
