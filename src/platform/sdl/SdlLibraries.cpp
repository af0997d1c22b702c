#include "platform/sdl/SdlLibraries.h"

#include <string>
#include <thread>

#include "platform/core/Log.h"

namespace engine::sdl {

void* OpenLibrary(std::initializer_list<const char*> names, std::string& error) {
    for (const char* name : names)
        if (void* lib = SDL_LoadObject(name)) return lib;
    error = SDL_GetError();
    return nullptr;
}

namespace libraries {

namespace {

// What the helper thread found; read by the main thread once it has joined it.
struct Loaded {
    ImageLibrary image;
    TextLibrary text;
    bool hasImage = false, hasText = false;
    std::string imageError, textError;
    std::string fontFile;         // asked to open
    TTF_Font* font = nullptr;     // opened from fontFile, not handed over yet
    bool textInitialised = false;  // the helper ran TTF_Init
};

// Opens the first font as FontSet would, and measures a word with it: the first shaping with a face
// sets up its tables, which is most of the cost of the first text.
void OpenFirstFont(Loaded& out) {
    const TextLibrary& t = out.text;
    if (t.Init() != 0) return;
    out.textInitialised = true;
    out.font = t.OpenFont(out.fontFile.c_str(), 16);
    if (!out.font) return;
    t.SetFontHinting(out.font, TTF_HINTING_LIGHT);
    int w = 0, h = 0;
    t.SizeUTF8(out.font, "Ag", &w, &h);
}

void LoadImages(Loaded& out) {
    if (void* lib = OpenLibrary({"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"}, out.imageError)) {
        ImageLibrary& i = out.image;
        out.hasImage = Bind(lib, "IMG_Init", i.Init) && Bind(lib, "IMG_Quit", i.Quit) && Bind(lib, "IMG_Load", i.Load) &&
                       Bind(lib, "IMG_LoadSizedSVG_RW", i.LoadSizedSVG_RW) && Bind(lib, "IMG_SavePNG_RW", i.SavePNG_RW);
        if (!out.hasImage) out.imageError = SDL_GetError();
    }
}

void LoadText(Loaded& out) {
    if (void* lib = OpenLibrary({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so", "libSDL2_ttf-2.0.0.dylib", "SDL2_ttf.dll"}, out.textError)) {
        TextLibrary& t = out.text;
        out.hasText = Bind(lib, "TTF_Init", t.Init) && Bind(lib, "TTF_Quit", t.Quit) &&
                      Bind(lib, "TTF_OpenFont", t.OpenFont) && Bind(lib, "TTF_CloseFont", t.CloseFont) &&
                      Bind(lib, "TTF_SetFontHinting", t.SetFontHinting) &&
                      Bind(lib, "TTF_SetFontDirection", t.SetFontDirection) &&
                      Bind(lib, "TTF_SetFontScriptName", t.SetFontScriptName) &&
                      Bind(lib, "TTF_GlyphIsProvided32", t.GlyphIsProvided32) && Bind(lib, "TTF_SizeUTF8", t.SizeUTF8) &&
                      Bind(lib, "TTF_RenderUTF8_Blended", t.RenderUTF8_Blended) &&
                      Bind(lib, "TTF_FontAscent", t.FontAscent) && Bind(lib, "TTF_FontDescent", t.FontDescent);
        if (!out.hasText) out.textError = SDL_GetError();
        Bind(lib, "TTF_SetFontSize", t.SetFontSize);  // optional
        if (out.hasText && !out.fontFile.empty()) OpenFirstFont(out);
    }
}

// One library's loading: begun on a helper thread, or here when asked for before that.
struct Loading {
    std::thread helper;
    bool begun = false;

    void Start(void (*load)(Loaded&), Loaded& loaded) {
        if (begun) return;
        begun = true;
        try {
            helper = std::thread([load, &loaded] { load(loaded); });
        } catch (const std::system_error&) {
            load(loaded);  // no thread to be had: load here
        }
    }
    void Wait(void (*load)(Loaded&), Loaded& loaded) {
        if (!begun) {
            begun = true;
            load(loaded);
        } else if (helper.joinable()) {
            helper.join();
        }
    }
};

struct State {
    Loading images, text;  // their helpers write only their own library's part of `loaded`
    Loaded loaded;
    bool imageStarted = false, textStarted = false;  // initialised and not quit since
    bool imageReported = false, textReported = false;
};
// Never destroyed: fonts closed by static destructors at exit still find it.
State& S() {
    static State* s = new State;
    return *s;
}
// A run that ends before anything waited for a helper lets it finish first.
struct JoinAtExit {
    ~JoinAtExit() {
        for (Loading* l : {&S().images, &S().text})
            if (l->helper.joinable()) l->helper.join();
    }
};
void JoinHelpersAtExit() { static JoinAtExit joiner; }

Loaded& WaitImages() {
    S().images.Wait(LoadImages, S().loaded);
    return S().loaded;
}
Loaded& WaitText() {
    S().text.Wait(LoadText, S().loaded);
    return S().loaded;
}
} // namespace

void StartLoading(const std::string& firstFontFile) {
    State& s = S();
    if (s.text.begun) return;
    JoinHelpersAtExit();
    s.loaded.fontFile = firstFontFile;
    s.text.Start(LoadText, s.loaded);
}

void StartLoadingImages() {
    JoinHelpersAtExit();
    S().images.Start(LoadImages, S().loaded);
}

TTF_Font* TakeOpenedFont(const std::string& file) {
    if (!S().text.begun) return nullptr;
    Loaded& l = WaitText();
    if (!l.font || l.fontFile != file) return nullptr;
    TTF_Font* font = l.font;
    l.font = nullptr;
    return font;
}

const ImageLibrary* Image() {
    State& s = S();
    Loaded& l = WaitImages();
    if (!l.hasImage) {
        if (!s.imageReported) Log::Error("images: SDL2_image cannot be loaded (" + l.imageError + "): sprites are drawn as placeholders");
        s.imageReported = true;
        return nullptr;
    }
    if (!s.imageStarted) {
        l.image.Init(IMG_INIT_PNG);
        s.imageStarted = true;
    }
    return &l.image;
}

const TextLibrary* Text() {
    State& s = S();
    Loaded& l = WaitText();
    if (!l.hasText) {
        if (!s.textReported) Log::Error("fonts: SDL2_ttf cannot be loaded (" + l.textError + "): texts are not drawn");
        s.textReported = true;
        return nullptr;
    }
    if (!s.textStarted) {
        if (l.textInitialised) {
            l.textInitialised = false;  // the helper's TTF_Init is the one QuitAll matches
        } else if (l.text.Init() != 0) {
            if (!s.textReported) Log::Error(std::string("fonts: ") + TTF_GetError());
            s.textReported = true;
            return nullptr;
        }
        s.textStarted = true;
    }
    return &l.text;
}

void QuitAll() {
    State& s = S();
    Loaded& l = s.loaded;
    if (s.images.begun) WaitImages();
    if (s.text.begun) {
        WaitText();
        if (l.font) l.text.CloseFont(l.font);  // opened for a text that never came
        l.font = nullptr;
        if (l.textInitialised) l.text.Quit();
        l.textInitialised = false;
        if (s.textStarted) l.text.Quit();
    }
    if (s.imageStarted) l.image.Quit();
    s.textStarted = s.imageStarted = false;
}

} // namespace libraries

} // namespace engine::sdl
