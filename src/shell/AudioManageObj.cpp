/*
 * Raises a source's volume step by step, checking after each wait that the source still exists.
 */
#include "shell/AudioManageObj.h"

namespace game {

engine::Routine AudioManageObj::BG(engine::Ref<engine::AudioSource> source) {
    if (!source) co_return;
    source->SetVolume(0);
    while (source && source->volume() < kFadeTop) {
        source->SetVolume(source->volume() + kFadeStep);
        co_await engine::WaitSeconds(kFadeStepSeconds);
    }
}

} // namespace game
