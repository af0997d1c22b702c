// The board layers' keys that a level may name as targets: the covers "NHTOP" and "NWK" and the
// under-tiles, each with its target icon.
#include "data/DataGameDown.h"
#include "data/DataGameTop.h"
#include "play/pieces/PieceKinds.h"
#include "shell/MyResources.h"

namespace game {

extern const PieceKind kTargetCovers{
    .name = "cover",
    .keys = {"NHTOP", "NWK"},
    .icon =
        [](const MyResources& res, const std::string& key) -> std::optional<engine::SpriteRef> {
            return res.GetTopImg(DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type));
        },
};

extern const PieceKind kJamTile{
    .name = "jam tile",
    .keys = {"NDD1"},
    .icon = [](const MyResources& res, const std::string&) -> std::optional<engine::SpriteRef> { return res.GetDownImg(8); },
};

extern const PieceKind kTargetTiles{
    .name = "under-tile",
    .keys = {"NDC1", "NDC2", "NZC1"},
    .icon =
        [](const MyResources& res, const std::string& key) -> std::optional<engine::SpriteRef> {
            return res.GetDownImg(DataGameDown::Instance().GetKeyAndType_Int(key, DataGameDownType::type));
        },
};

} // namespace game
