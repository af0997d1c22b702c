#pragma once
// What the multi-cell obstacles share of their work: the goal credit of an obstacle's key, their
// effects on the board's effect layer, and their sounds with a variant digit.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class MyResources;
class Obj;

namespace obstacle {

// The multi-cell obstacles' templates: registered at boot, handed to the resources of a board scene.
void RegisterTemplates();
void FillTemplates(MyResources& res);

// The pictures of a 2x2 obstacle of stacked layers, built into a template: the base "<name>_base"
// over the four cells, `layers` copies of "<name>_layer" stacked on it (bottom first), and `marks`
// hidden marks "<name>_chip" around it, for the component to show as layers go.
struct Stack {
    engine::SpriteRenderer* base = nullptr;
    std::vector<engine::SpriteRenderer*> layers;
    std::vector<engine::GameObject*> marks;
};
Stack BuildStack(engine::GameObject& g, const std::string& name, int layers, int marks);
// Sorting orders of a stack: the base at order, each layer above the one under it, the marks on top.
void SortStack(int order, engine::SpriteRenderer* base, const std::vector<engine::Ref<engine::SpriteRenderer>>& layers,
               const std::vector<engine::Ref<engine::GameObject>>& marks);
// Shows mark i, when there is one.
void ShowMark(const std::vector<engine::Ref<engine::GameObject>>& marks, int i);
// The template path of the effect of a layer that breaks (also an obstacle's end).
inline constexpr const char* kBreakPath = "board/obstacle_break";
// An effect template's picture: the sprite, `cells` cells wide, tinted, above the pieces.
void EffectPicture(engine::GameObject& g, const std::string& sprite, float cells, engine::Color tint = engine::Color::White());
// The puff of a trap or token box leaving the board (TokenBox::kPuffPath) is the pieces' removal
// effect of this index.
inline constexpr int kPuffIndex = 52;

// The set-up of a cell of a side x side obstacle: the anchor (layout mark "1") gets a copy of the
// template, centred on the obstacle's cells, which it answers; its other cells (marks "2" to "4")
// show nothing of their own; a cell without a mark shows the piece's own picture.
engine::GameObject* SetUp(Obj& piece, int type, const engine::Template* tpl, int side);
// The set-up of a one-cell obstacle or emitter: a copy of the template in place of the piece's own
// picture; without a template the piece shows its own picture and nothing is made.
engine::GameObject* SetUpOneCell(Obj& piece, int type, const engine::Template* tpl);

// The picture of a one-cell emitter that counts its hits: a renderer over the cell showing the first
// of `count` pictures "<name>_1" to "<name>_<count>", which the sprites list in order.
struct CounterPictures {
    engine::SpriteRenderer* img = nullptr;
    std::vector<engine::SpriteRef> sprites;
};
CounterPictures BuildCounterPictures(engine::GameObject& g, const std::string& name, int count);

// One goal credit of the key from a world point: the first target of the key with a count above 0
// takes a flight (counted at once for the keys that count without one); nothing when the level has
// none.
void Credit(const std::string& key, engine::Vec2 from);
// A copy of the effect at a world point (z 0) on the board's effect layer, destroyed after `lasts`
// seconds; none when there is no effect or no layer.
engine::GameObject* Effect(const engine::Template* tpl, engine::Vec3 at, float lasts);
// The throttle of plain hits: true when more than gapMs of game time passed since lasttime, which
// then becomes now; false for a hit that came sooner.
bool PassGap(double& lasttime, double gapMs);
// The sound with the digit 1 or 2 appended, at even odds.
void SoundVariant(const std::string& name);
// The colour of the candies of a letter ("A" red to "E" blue), to tint a slot waiting for them; white
// for any other text.
engine::Color CandyColour(const std::string& letter);

} // namespace obstacle

} // namespace game
