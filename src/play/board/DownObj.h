#pragma once
// One under-tile of the board: its record (key, target key, cell, picture type, whether a spreading tile
// has been shown, the stamp that shields it for a while), its picture and its sorting order.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// An under-tile; its child "Img" carries the picture.
class DownObj : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/DownObj";
    static constexpr int kOrder = -10;  // at rest
    // The tile object: a picture holder "Img" at the resting order, drawing nothing until a key shows.
    static void BuildTemplate(engine::GameObject& g);
    // The removal animation of the tile kind `type`: its picture, fading.
    static std::string RemoveAnimPath(int type);
    static void BuildRemoveAnimTemplate(engine::GameObject& g, int type);

    struct Down {
        std::string Key = "";
        std::string clearkey = "";
        engine::Vec2 Position{0, 0};  // x the row, y the column
        int Type = 0;                 // the picture (and removal animation) of the table
        bool isAffectShow = false;    // a spreading tile shown (and counted)
        double crushtime = 0;         // game ms of the stamp that shields it (0: none)
    };

    // A tile of the table's key on the cell, with its picture.
    void InitDown(int row, int col, const std::string& key, double crushtime);
    // A spreading tile put on the cell: its key only, hidden; the picture stays what it was.
    void InitAffect(int row, int col, const std::string& key);
    // A hidden spreading tile shows and is counted (once).
    void ShowAffect();
    // The tile takes the key and its picture; its type and target key stay.
    void RefreshKeyImg(const std::string& key);
    void SetOrerinLayer(int order);
    engine::SpriteRenderer* Img() const;

    Down down;

private:
    void ShowPicture(int type);
};

} // namespace game
