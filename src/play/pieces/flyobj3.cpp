/*
 * Gives a flying token its picture from fixed entries of the resource lists; without a renderer or
 * the resources the picture stays as it was.
 */
#include "play/pieces/flyobj3.h"

#include <stdexcept>

#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

namespace {
// A list too short for the index gives a null sprite instead of a read past its end.
engine::SpriteRef At(const MyResources::Sprites& sprites, size_t index) {
    return index < sprites.size() ? sprites[index] : nullptr;
}
} // namespace

void flyobj3::SetGT() {
    if (img && MyResources::instance) img->SetSprite(At(MyResources::instance->R4SPrites, 18));
}

void flyobj3::SetHDJ() {
    if (img && MyResources::instance) img->SetSprite(At(MyResources::instance->R4SPrites, 19));
}

void flyobj3::SetHFEID() {
    if (img && MyResources::instance) img->SetSprite(At(MyResources::instance->objSprites, 131));
}

} // namespace game
