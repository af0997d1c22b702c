#pragma once
// A stand-in particle effect: it emits for `duration` seconds of game time (forever when looping), and
// what it emitted lives `startLifetime` seconds more. While anything is alive it is drawn as one sprite
// at its transform: its own, else the sprite named after its object (a placeholder without art).
// Play, Stop and Clear act on the effects of its children too (active or not), unless asked not to.
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldDrawable.h"

namespace engine {

class ParticleSystem : public Component, public WorldDrawable {
public:
    ParticleSystem() : WorldDrawable(this) {}

    // Control.
    void Play(bool withChildren = true);
    // Stops emitting; what was emitted fades out over its lifetime (or at once with clear).
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emitting: from Play until Stop or the end of a non-looping duration.
    bool isPlaying() const;
    bool isStopped() const { return !IsAlive(); }
    // Emitting, or particles still alive.
    bool IsAlive() const;
    // Seconds since the last Play.
    double time() const;

    // Settings.
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Drawing.
    int sortingOrder() const override { return sortingOrder_; }
    float drawDepth() const override;
    bool ShouldDraw() const override { return IsAlive() && Showing(); }
    void AppendDrawCommands(const Camera& camera, std::vector<DrawCommand>& out) const override;

protected:
    // Playing on awake starts whenever the object becomes active; deactivating clears the effect.
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySelf();
    void StopSelf(bool clear);
    double EmissionEnd() const;

    float duration_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float startLifetime_ = 1;
    Color startColor_ = Color::White();
    SpriteRef sprite_;
    int sortingOrder_ = 0;
    bool played_ = false;
    double startTime_ = 0;
    double stopTime_ = -1;  // < 0: not stopped
    bool cleared_ = true;
};

} // namespace engine
