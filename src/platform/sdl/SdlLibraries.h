#pragma once
// SDL2_image and SDL2_ttf, loaded by the window itself instead of at exec: with their image formats
// and the text shaper they bring some sixty more libraries, which took a good part of the start-up.
// Helper threads load them while the window opens, the store is read and the first scene is built;
// the first image or text waits for its library. Used from the main thread only (like the rest of
// the window).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <initializer_list>
#include <string>

namespace engine::sdl {

// Loading a library at run time (these and the mixer): the first of `names` that loads, else null
// with the reason in `error`; and one of its functions by name, false when it has none.
void* OpenLibrary(std::initializer_list<const char*> names, std::string& error);
template <class Fn>
bool Bind(void* lib, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(lib, name));
    return fn != nullptr;
}

struct ImageLibrary {
    decltype(&::IMG_Init) Init = nullptr;
    decltype(&::IMG_Quit) Quit = nullptr;
    decltype(&::IMG_Load) Load = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&::IMG_SavePNG_RW) SavePNG_RW = nullptr;
};

struct TextLibrary {
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&::TTF_SetFontDirection) SetFontDirection = nullptr;
    decltype(&::TTF_SetFontScriptName) SetFontScriptName = nullptr;
    decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
    decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&::TTF_FontAscent) FontAscent = nullptr;
    decltype(&::TTF_FontDescent) FontDescent = nullptr;
    // Null with an SDL2_ttf older than 2.0.18: each size is then a face of its own.
    int (*SetFontSize)(TTF_Font* font, int pixelSize) = nullptr;
};

namespace libraries {
// Starts loading SDL2_ttf on a helper thread; later calls do nothing. With a font file, the helper
// also opens it for the first text (see TakeOpenedFont), warming up its shaping on the way.
void StartLoading(const std::string& firstFontFile = "");
// Starts loading SDL2_image on a helper thread of its own; later calls do nothing. A first frame
// whose pictures are all kept from the last launch needs none: the window starts it after that frame.
void StartLoadingImages();
// The font the helper opened from `file` (at 16 pixels, light hinting, as FontSet opens its faces),
// handed over once; null when it opened none from that file.
TTF_Font* TakeOpenedFont(const std::string& file);
// The library, loaded (waiting for the helper if it is still at it) and initialised on first use;
// null when it cannot be loaded or started, which is logged once.
const ImageLibrary* Image();
const TextLibrary* Text();
// Quits whichever was initialised (closing the window); a later use initialises it again.
void QuitAll();
} // namespace libraries

} // namespace engine::sdl
