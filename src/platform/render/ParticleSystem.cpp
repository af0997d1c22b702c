/*
 * Models an effect by its start and stop times alone and draws it as a single sprite, with no
 * separate particles. Play and Stop record times from the Clock; isPlaying and IsAlive work out
 * the state from them on each call, so nothing has to be updated per frame.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"

namespace engine {

namespace {
template <class F>
void ForEach(ParticleSystem& self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(self);
        return;
    }
    // This system gets the call only as part of what the search from its own object returns.
    for (ParticleSystem* p : self.gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}
} // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(true); }

void ParticleSystem::Play(bool withChildren) {
    ForEach(*this, withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(*this, withChildren, [clear](ParticleSystem& p) { p.StopSelf(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(*this, withChildren, [](ParticleSystem& p) { p.cleared_ = true; });
}

void ParticleSystem::PlaySelf() {
    played_ = true;
    startTime_ = Clock::Time();
    // A negative stop time means not stopped. Playing again restarts from now and undoes an
    // earlier Stop or Clear.
    stopTime_ = -1;
    cleared_ = false;
}

void ParticleSystem::StopSelf(bool clear) {
    // Stopping late must not lengthen the effect: started at 10 with duration 2 and stopped at 15,
    // it records 12. A second stop changes nothing.
    if (played_ && stopTime_ < 0) stopTime_ = std::min(Clock::Time(), EmissionEnd());
    if (clear) cleared_ = true;
}

double ParticleSystem::EmissionEnd() const {
    if (stopTime_ >= 0) return stopTime_;
    return loop_ ? std::numeric_limits<double>::infinity() : startTime_ + duration_;
}

bool ParticleSystem::isPlaying() const { return played_ && Clock::Time() < EmissionEnd() - 1e-6; }

bool ParticleSystem::IsAlive() const {
    // Emission ending at 12 with a lifetime of 1 keeps the system alive until 13. The small margin
    // makes a time that lands on the end count as over.
    return played_ && !cleared_ && Clock::Time() < EmissionEnd() + startLifetime_ - 1e-6;
}

double ParticleSystem::time() const { return played_ ? Clock::Time() - startTime_ : 0.0; }

float ParticleSystem::drawDepth() const { return transform().position().z; }

void ParticleSystem::AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const {
    // Without a sprite of its own, the system shows the one named after its object.
    const SpriteRef shown = sprite_ ? sprite_ : Resources::LoadSprite(gameObject().name());
    out.push_back(SpriteCommand(camera, transform(), shown, startColor_, false, false));
}

} // namespace engine
