#pragma once
// The map's piggy-bank icon, from the piggy bank's unlock level on: the saved coins out of 6000, and a
// tap opens the piggy bank.
#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace game {

class JingZhuIcon : public engine::Component {
public:
    static constexpr int kCapacity = 6000;

    void Click();
    // Plays the icon's sparkle (when it has one) and redraws the icon.
    void PlayPar();
    void Refresh();

    // Builds the icon in its place on the map.
    static JingZhuIcon* Build(engine::GameObject& place);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::ParticleSystem> par;
    engine::Ref<engine::GameObject> icon;  // what shows or hides with the unlock level

protected:
    void Start() override { Refresh(); }
};

} // namespace game
