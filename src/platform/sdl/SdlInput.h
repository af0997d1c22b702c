#pragma once
// Turns SDL events into the engine's input queue: the mouse or the first touch as the pointer (in
// output pixels), key names, typed text.
#include <SDL.h>

#include <string>

namespace engine::sdl {

class SdlInput {
public:
    // Touches arrive as touches only (no synthesised mouse events, no mouse-made touches).
    static void ConfigureHints();
    // The engine's key name for a key ("" for keys the game does not read).
    static std::string KeyName(SDL_Keycode key);

    // Output pixels per window coordinate (high-density displays), and the output size for touches.
    void SetScale(float scaleX, float scaleY) { scaleX_ = scaleX, scaleY_ = scaleY; }
    void SetOutputSize(int w, int h) { outputW_ = w, outputH_ = h; }
    // Queues what the event means for the game; false when it is not an input event.
    bool Handle(const SDL_Event& e);

private:
    float scaleX_ = 1, scaleY_ = 1;
    int outputW_ = 1, outputH_ = 1;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

} // namespace engine::sdl
