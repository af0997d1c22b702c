#pragma once
// Turns SDL events into the engine's input queue: the mouse or the first touch as the pointer (in
// pixels of the play area), key names, typed text.
#include <SDL.h>

#include <string>

#include "platform/core/Math.h"

namespace engine::sdl {

class SdlInput {
public:
    // Touches arrive as touches only (no synthesised mouse events, no mouse-made touches).
    static void ConfigureHints();
    // The engine's key name for a key ("" for keys the game does not read).
    static std::string KeyName(SDL_Keycode key);
    // Whether a name is one KeyName gives: a to z, 0 to 9, "escape", "space", "return", "backspace".
    static bool IsKeyName(const std::string& name);

    // Output pixels per window coordinate (high-density displays), and the output size for touches.
    void SetScale(float scaleX, float scaleY) { scaleX_ = scaleX, scaleY_ = scaleY; }
    void SetOutputSize(int w, int h) { outputW_ = w, outputH_ = h; }
    // The play area in output pixels (none set: the whole output). The game reads the pointer from
    // the area's corner; a press outside it is not the game's, and a press held while the pointer
    // leaves the area follows it along the area's edge.
    void SetArea(const SDL_Rect& area) { area_ = area; }
    // Queues what the event means for the game; false when it is not an input event.
    bool Handle(const SDL_Event& e);
    // The pointer pressed, moved or released at an output pixel (events and scripted input).
    void Press(Vec2 output);
    void Move(Vec2 output);
    void Release(Vec2 output);

private:
    SDL_Rect Area() const { return area_.w > 0 && area_.h > 0 ? area_ : SDL_Rect{0, 0, outputW_, outputH_}; }
    bool Inside(Vec2 output) const;
    Vec2 InArea(Vec2 output) const;  // clamped to the area

    float scaleX_ = 1, scaleY_ = 1;
    int outputW_ = 1, outputH_ = 1;
    SDL_Rect area_{};
    bool pressed_ = false;  // a press inside the area is held
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

} // namespace engine::sdl
