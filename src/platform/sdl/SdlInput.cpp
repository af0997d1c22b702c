#include "platform/sdl/SdlInput.h"

#include "platform/core/Input.h"

namespace engine::sdl {

void SdlInput::ConfigureHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

std::string SdlInput::KeyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('a' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, char('1' + (key - SDLK_KP_1)));
    switch (key) {
    case SDLK_KP_0: return "0";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "escape";
    case SDLK_SPACE: return "space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "return";
    case SDLK_BACKSPACE: return "backspace";
    default: return "";
    }
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        {
            Vec2 p{e.button.x * scaleX_, e.button.y * scaleY_};
            if (e.type == SDL_MOUSEBUTTONDOWN) Input::QueuePointerDown(p);
            else Input::QueuePointerUp(p);
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::QueuePointerMove({e.motion.x * scaleX_, e.motion.y * scaleY_});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Vec2 p{e.tfinger.x * outputW_, e.tfinger.y * outputH_};  // touches come normalised
        if (e.type == SDL_FINGERDOWN) {
            if (fingerDown_) return true;  // only the first finger is the pointer
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            Input::QueuePointerDown(p);
        } else if (fingerDown_ && e.tfinger.fingerId == finger_) {
            if (e.type == SDL_FINGERMOTION) {
                Input::QueuePointerMove(p);
            } else {
                fingerDown_ = false;
                Input::QueuePointerUp(p);
            }
        }
        return true;
    }
    case SDL_KEYDOWN:
        if (!e.key.repeat)
            if (auto name = KeyName(e.key.keysym.sym); !name.empty()) Input::QueueKey(name);
        return true;
    case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        return true;
    default:
        return false;
    }
}

} // namespace engine::sdl
