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
    // The face at a pixel size, shaped for a right-to-left script when given; cached. Null when it
    // cannot be opened.
    TTF_Font* Font(int face, int pixelSize, int rtlScript = kLeftToRight);

    // The system font files tried after the bundled ones, in order.
    static std::vector<std::string> SystemCandidates();

private:
    struct Face {
        std::string file;
        TTF_Font* probe = nullptr;  // a small instance for glyph queries, once opened
        bool opened = false;        // tried to open (a file that fails stays closed)
    };
    // The face's probe, opened on first use; null when the file cannot be opened.
    TTF_Font* Probe(int face) const;

    mutable std::vector<Face> faces_;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
    std::unordered_map<char32_t, int> faceOf_;
};

} // namespace engine::sdl
