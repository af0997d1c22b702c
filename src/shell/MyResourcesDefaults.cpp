// The default art of the registry: the sprite names every scene starts from. Pieces A to F are the six
// candies, G the colour bomb; the other indices name art still to come (drawn as placeholders that
// carry their name).
#include <string>
#include <vector>

#include "shell/MyResources.h"

namespace game {

namespace {
// names, then prefix + index for every further index below count.
std::vector<std::string> Named(std::vector<std::string> names, const std::string& prefix, int count) {
    for (int i = int(names.size()); i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Indices the game reaches: piece types up to 139, cover pictures up to 99 (the colour locks from 60
// on), under-tiles up to 8, collectables up to 6, the target-display sprites up to 20, level types 1 to
// 11, reward types 0 to 13.
constexpr int kPieceTypes = 140;
constexpr int kCoverKinds = 100;
constexpr int kUnderTileKinds = 10;
constexpr int kCollectTypes = 7;
constexpr int kR4Sprites = 21;
constexpr int kLevelTypes = 11;

const std::vector<std::string> kCandies = {"candy_red",  "candy_orange", "candy_yellow",     "candy_green",
                                           "candy_blue", "candy_purple", "special_colorbomb"};
const std::vector<std::string> kRewards = {
    "reward_coin",         "booster_hammer",      "booster_column",      "booster_row",
    "preboost_0",          "preboost_1",          "preboost_2",          "reward_life",
    "reward_infinite_30m", "reward_infinite_60m", "timed_preboost_0",    "timed_preboost_1",
    "timed_preboost_2",    "booster_shuffle"};
} // namespace

void MyResources::FillDefaults() {
    floorSprites = LoadSprites({"board_cell", "board_cell"});
    downSprites = LoadSprites(Named({}, "tile_", kUnderTileKinds));
    collectSprites = LoadSprites(Named({}, "collect_", kCollectTypes));
    interiorEdge = LoadSprites({"edge_inner_left", "edge_inner_top", "edge_inner_right", "edge_inner_bottom"});
    lineEdge = LoadSprites({"edge_line_left", "edge_line_top", "edge_line_right", "edge_line_bottom"});
    outSidelEdge = LoadSprites({"edge_outer_left", "edge_outer_top", "edge_outer_right", "edge_outer_bottom"});
    objSprites = LoadSprites(Named(kCandies, "piece_", kPieceTypes));
    objlightSprites = LoadSprites(kCandies);  // until highlight art exists, the pieces themselves
    topSprites = LoadSprites(Named({"cover_ice1", "cover_ice2", "cover_grass"}, "cover_", kCoverKinds));
    std::vector<std::string> targets;
    for (int type = 1; type <= kLevelTypes; ++type) targets.push_back("target_type" + std::to_string(type));
    targetSprites = LoadSprites(targets);
    rewardProps = LoadSprites(kRewards);

    Number09 = LoadSprites(Named({}, "digit_", 10));
    R4SPrites = LoadSprites(Named({}, "goal_", kR4Sprites));
    targetSpritesBg = LoadSprites({"target_bg_red", "target_bg_orange", "target_bg_yellow", "target_bg_green",
                                   "target_bg_blue", "target_bg_purple"});
    // Whole pictures of the specials (the overlay on its pearl): flights and highlights show them alone.
    skillSprites_H = LoadSprites({"icon_special_row"});
    skillSprites_V = LoadSprites({"icon_special_column"});
    skillSprites_X = LoadSprites({"icon_special_plane"});
    skillSprites_L = LoadSprites({"icon_special_square"});
    skillSprites_T = LoadSprites({"icon_special_square"});
    skillSprites_C = LoadSprites({"special_colorbomb"}).front();
    if (objAnimObj.empty()) objAnimObj = "pieces";
}

} // namespace game
