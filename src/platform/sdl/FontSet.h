#pragma once
// The fonts text is drawn with: a chain of faces found at run time (bundled fonts first, then the
// system's DejaVu and Noto fonts); each glyph takes the first face of the chain that has it.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

class FontSet {
public:
    FontSet() = default;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    // Takes every candidate file that exists (assetsRoot/fonts/* first) into the chain; false when
    // no font was found. A face is opened when a glyph is first looked for in it.
    bool Load(const std::string& assetsRoot);
    void Clear();
    int FaceCount() const { return int(faces_.size()); }
    // Faces opened so far.
    int OpenFaceCount() const;
    const std::string& FaceFile(int face) const { return faces_[face].file; }

    // The first face that has a glyph for cp; `preferred` wins when it has one (keeps runs together).
    // Face 0 when no face has it (drawn as the missing-glyph box).
    int FaceFor(char32_t cp, int preferred = -1);
    bool HasGlyph(int face, char32_t cp) const;
    // Right-to-left scripts the fonts shape (0: left to right).
    enum RtlScript { kLeftToRight = 0, kArabic = 1, kHebrew = 2 };
    // The face set to a pixel size, shaped for a right-to-left script when given. Null when it
    // cannot be opened. One instance per face and script serves every size: use it before asking
    // for the same face at another size.
    TTF_Font* Font(int face, int pixelSize, int rtlScript = kLeftToRight);

    // The system font files tried after the bundled ones, in order.
    static std::vector<std::string> SystemCandidates();

private:
    // An open instance of a face and the pixel size it is set to now.
    struct Sized {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    struct Face {
        std::string file;
        Sized probe;          // the left-to-right instance, which also answers glyph queries
        bool opened = false;  // tried to open (a file that fails stays closed)
    };
    // The face's probe, opened on first use; null when the file cannot be opened.
    TTF_Font* Probe(int face) const;
    TTF_Font* Open(int face, int pixelSize) const;
    static TTF_Font* SetSize(Sized& sized, int pixelSize);

    mutable std::vector<Face> faces_;
    // Right-to-left instances by (face, script, 0); with an SDL2_ttf that cannot resize a face,
    // every instance by (face, script, size).
    std::map<std::tuple<int, int, int>, Sized> fonts_;
    std::unordered_map<char32_t, int> faceOf_;
};

} // namespace engine::sdl
