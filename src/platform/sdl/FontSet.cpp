/*
 * Lists the available font files, opens them on demand and chooses a face for each character.
 * Callers name a face by its index in that list, so an index holds only until the next Load or
 * Clear. Each face has a probe font that answers glyph queries and, where the library can resize,
 * also serves left-to-right text. Other uses get instances of their own in a map. The set owns
 * every font it returns, and Clear closes them.
 */
#include "platform/sdl/FontSet.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/sdl/SdlLibraries.h"

namespace engine::sdl {

namespace {
bool IsFontFile(const std::filesystem::path& p) {
    auto ext = p.extension().string();
    // Lower-casing lets ".TTF" pass; taking unsigned char keeps tolower defined for bytes above
    // 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}
} // namespace

FontSet::~FontSet() { Clear(); }

std::vector<std::string> FontSet::SystemCandidates() {
    return {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
}

bool FontSet::Load(const std::string& assetsRoot) {
    Clear();
    std::vector<std::string> files;
    std::error_code ec;
    if (!assetsRoot.empty() && std::filesystem::is_directory(assetsRoot + "fonts", ec)) {
        for (auto& e : std::filesystem::directory_iterator(assetsRoot + "fonts", ec))
            if (IsFontFile(e.path())) files.push_back(e.path().string());
        // Directory order is unspecified; sorting gives the faces the same indices on each run.
        // The system fonts are appended afterwards, so bundled ones are tried first.
        std::sort(files.begin(), files.end());
    }
    for (auto& f : SystemCandidates()) files.push_back(f);
    // A face is opened when a text first needs it: most texts never reach the large CJK faces.
    for (auto& f : files)
        if (std::filesystem::is_regular_file(f, ec)) faces_.push_back({f, {}, false});
    if (faces_.empty()) Log::Error("fonts: no font found (install fonts-dejavu-core)");
    return !faces_.empty();
}

TTF_Font* FontSet::Open(int face, int pixelSize) const {
    const TextLibrary* ttf = libraries::Text();
    TTF_Font* font = ttf ? ttf->OpenFont(faces_[size_t(face)].file.c_str(), pixelSize) : nullptr;
    if (font) ttf->SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

TTF_Font* FontSet::Probe(int face) const {
    Face& f = faces_[size_t(face)];
    if (!f.opened) {
        // Set before the attempt, so a file that fails to open is tried and reported once, not for
        // every character.
        f.opened = true;
        TTF_Font* opened = libraries::TakeOpenedFont(f.file);  // the first face, opened while the window opened
        // The size is recorded as 16 for a font taken over as well, so it must have been opened at
        // 16, or SetSize would skip a needed change.
        f.probe = {opened ? opened : Open(face, 16), 16};
        if (!f.probe.font && libraries::Text()) Log::Warning("fonts: cannot open " + f.file + ": " + TTF_GetError());
    }
    return f.probe.font;
}

// A null font passes through as null. If resizing fails the old size stays recorded, so the next
// request tries again.
TTF_Font* FontSet::SetSize(Sized& sized, int pixelSize) {
    if (sized.font && sized.pixelSize != pixelSize) {
        // Changing the size drops the instance's glyph cache: only when the size does change.
        if (libraries::Text()->SetFontSize(sized.font, pixelSize) != 0) return nullptr;
        sized.pixelSize = pixelSize;
    }
    return sized.font;
}

int FontSet::OpenFaceCount() const {
    int n = 0;
    for (const auto& f : faces_) n += f.probe.font != nullptr;
    return n;
}

void FontSet::Clear() {
    bool any = false;
    for (auto& [key, sized] : fonts_) any = any || sized.font;
    for (auto& f : faces_) any = any || f.probe.font;
    // The library is asked for only when some font needs closing, so clearing an empty set does
    // not touch it.
    if (const TextLibrary* ttf = any ? libraries::Text() : nullptr) {
        for (auto& [key, sized] : fonts_)
            if (sized.font) ttf->CloseFont(sized.font);
        for (auto& f : faces_)
            if (f.probe.font) ttf->CloseFont(f.probe.font);
    }
    fonts_.clear();
    faces_.clear();
    faceOf_.clear();
}

bool FontSet::HasGlyph(int face, char32_t cp) const {
    if (face < 0 || face >= int(faces_.size())) return false;
    TTF_Font* probe = Probe(face);
    return probe && libraries::Text()->GlyphIsProvided32(probe, Uint32(cp)) != 0;
}

// The preferred face is tested before the cache and its success is not stored, because cached
// answers are shared by callers with other preferences.
int FontSet::FaceFor(char32_t cp, int preferred) {
    if (preferred >= 0 && HasGlyph(preferred, cp)) return preferred;
    if (auto it = faceOf_.find(cp); it != faceOf_.end()) return it->second;
    int found = -1;
    for (int i = 0; i < int(faces_.size()); ++i)
        if (HasGlyph(i, cp)) {
            found = i;
            break;
        }
    // No face has it: the first face that opens draws its missing-glyph box.
    for (int i = 0; found < 0 && i < int(faces_.size()); ++i)
        if (Probe(i)) found = i;
    // With no usable face the answer is still 0, never negative; Font then returns null for it.
    // The fallback is cached like a real match, sparing another search.
    if (found < 0) found = 0;
    faceOf_[cp] = found;
    return found;
}

TTF_Font* FontSet::Font(int face, int pixelSize, int rtlScript) {
    if (face < 0 || face >= int(faces_.size())) return nullptr;
    // Sizes are held to 4 to 512: 2 becomes 4 and 1000 becomes 512.
    pixelSize = std::clamp(pixelSize, 4, 512);
    if (!Probe(face)) return nullptr;
    const TextLibrary* ttf = libraries::Text();
    const bool resizable = ttf->SetFontSize != nullptr;
    // All left-to-right sizes share the probe: asking for 20 and then 40 returns the same pointer,
    // now at 40. Finish with one size before requesting the next.
    if (resizable && rtlScript == kLeftToRight) return SetSize(faces_[size_t(face)].probe, pixelSize);
    // With resizing, one instance serves each face and script, so the size in the key is 0;
    // otherwise each size has its own entry.
    auto key = std::make_tuple(face, rtlScript, resizable ? 0 : pixelSize);
    // Without resizing the stored size equals the requested one, so SetSize never reaches the
    // absent resize function.
    if (auto it = fonts_.find(key); it != fonts_.end()) return SetSize(it->second, pixelSize);
    TTF_Font* font = Open(face, pixelSize);
    if (font && rtlScript != kLeftToRight) {  // joining forms need the script named
        // Direction and script are set on the font itself, which is why right-to-left text does
        // not share the probe.
        ttf->SetFontDirection(font, TTF_DIRECTION_RTL);
        ttf->SetFontScriptName(font, rtlScript == kHebrew ? "Hebr" : "Arab");
    }
    // A failed open is stored as null too, so it is not attempted again until Clear.
    fonts_[key] = {font, pixelSize};
    return font;
}

} // namespace engine::sdl
