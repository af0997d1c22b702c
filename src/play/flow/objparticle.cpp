/*
 * Builds five tinted copies of one look and shows the one asked for, leaving the switching to
 * fxLayer's static functions.
 */
#include "play/flow/objparticle.h"

#include "play/flow/FxAnim.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/fxLayer.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

namespace {
// The candies' colours, by piece type.
const engine::Color kColour[objparticle::kColours] = {
    {0.96f, 0.26f, 0.30f, 1}, {1.0f, 0.60f, 0.16f, 1}, {1.0f, 0.88f, 0.24f, 1}, {0.36f, 0.84f, 0.30f, 1}, {0.32f, 0.62f, 1.0f, 1}};

} // namespace

void objparticle::BuildTemplate(engine::GameObject& g) {
    auto* burst = g.AddComponent<objparticle>();
    // The index is both the piece type and the part's place, so kColour must keep the order of the
    // types. Parts start hidden until InitColor picks one.
    for (int i = 0; i < kColours; ++i) {
        engine::GameObject* part = engine::GameObject::Create("part" + std::to_string(i), &g);
        FxAnim::Add(*part, kLook, FxGeneration::kOrder)->skeleton->SetColor(kColour[i]);
        part->SetActive(false);
        burst->blast_partx[size_t(i)] = part;
    }
}

void objparticle::InitColor(int color) {
    // The array is copied into the list type fxLayer expects.
    fxLayer::ShowOnly({blast_partx.begin(), blast_partx.end()}, color, "objparticle::InitColor");
}

void objparticle::hideall() { fxLayer::HideAll({blast_partx.begin(), blast_partx.end()}); }

} // namespace game
