#pragma once
// The component on the persistent audio object: it owns the music's fade-in routines, so they survive
// scene changes together with the sources.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

// Host of the music fades on the "AudioManageObj" object.
class AudioManageObj : public engine::Component {
public:
    // Fades a source in: silent at once, then 0.1 louder every 0.1 s until it reaches 0.3.
    engine::Routine BG(engine::Ref<engine::AudioSource> source);

    // Loudest volume of the fade, and its step in volume and in seconds.
    static constexpr float kFadeTop = 0.3f;
    static constexpr float kFadeStep = 0.1f;
    static constexpr float kFadeStepSeconds = 0.1f;
};

} // namespace game
