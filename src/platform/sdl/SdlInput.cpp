/*
 * Routes mouse, touch and keyboard events into the static Input queue. Handle scales mouse and
 * finger positions to output pixels and passes them to Press, Move and Release, which drop or
 * clamp the point against the play area. Two flags carry state between events: pressed_ for a
 * press accepted inside the area, and fingerDown_ for the touch being followed.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>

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
    // Keypad keys have their own codes, with 0 placed after 9, so this range covers 1 to 9 and the
    // switch handles 0. Keypad 5 and top-row 5 both give "5".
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

bool SdlInput::IsKeyName(const std::string& name) {
    if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
    return name == "escape" || name == "space" || name == "return" || name == "backspace";
}

bool SdlInput::Inside(Vec2 p) const {
    const SDL_Rect a = Area();
    // The right and bottom edges are excluded: with x = 100 and w = 800, 899.5 is inside and 900
    // is not.
    return p.x >= float(a.x) && p.y >= float(a.y) && p.x < float(a.x + a.w) && p.y < float(a.y + a.h);
}

Vec2 SdlInput::InArea(Vec2 p) const {
    const SDL_Rect a = Area();
    // Unlike in Inside, the far edge can be reached: with x = 100 and w = 800, 950 becomes 800 and
    // 40 becomes 0.
    return {std::clamp(p.x - float(a.x), 0.0f, float(a.w)), std::clamp(p.y - float(a.y), 0.0f, float(a.h))};
}

void SdlInput::Press(Vec2 p) {
    if (!Inside(p)) return;  // on a bar
    pressed_ = true;
    Input::QueuePointerDown(InArea(p));
}

void SdlInput::Move(Vec2 p) {
    if (pressed_ || Inside(p)) Input::QueuePointerMove(InArea(p));
}

void SdlInput::Release(Vec2 p) {
    if (!pressed_) return;  // the press was not the game's
    pressed_ = false;
    Input::QueuePointerUp(InArea(p));
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // True means consumed, even though nothing is queued for other buttons or for mouse events
        // made from touches.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        {
            Vec2 p{e.button.x * scaleX_, e.button.y * scaleY_};
            if (e.type == SDL_MOUSEBUTTONDOWN) Press(p);
            else Release(p);
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Move({e.motion.x * scaleX_, e.motion.y * scaleY_});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Vec2 p{e.tfinger.x * outputW_, e.tfinger.y * outputH_};  // touches come normalised
        if (e.type == SDL_FINGERDOWN) {
            // The flag is set even when Press rejects the point, so after a first touch on a bar a
            // second finger stays ignored until the first lifts.
            if (fingerDown_) return true;  // only the first finger is the pointer
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            Press(p);
        } else if (fingerDown_ && e.tfinger.fingerId == finger_) {
            if (e.type == SDL_FINGERMOTION) {
                Move(p);
            } else {
                fingerDown_ = false;
                Release(p);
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
