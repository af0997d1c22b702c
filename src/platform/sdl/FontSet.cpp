#include "platform/sdl/FontSet.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine::sdl {

namespace {
bool IsFontFile(const std::filesystem::path& p) {
    auto ext = p.extension().string();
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
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("fonts: ") + TTF_GetError());
        return false;
    }
    std::vector<std::string> files;
    std::error_code ec;
    if (!assetsRoot.empty() && std::filesystem::is_directory(assetsRoot + "fonts", ec)) {
        for (auto& e : std::filesystem::directory_iterator(assetsRoot + "fonts", ec))
            if (IsFontFile(e.path())) files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
    }
    for (auto& f : SystemCandidates()) files.push_back(f);
    // A face is opened when a text first needs it: most texts never reach the large CJK faces.
    for (auto& f : files)
        if (std::filesystem::is_regular_file(f, ec)) faces_.push_back({f});
    if (faces_.empty()) Log::Error("fonts: no font found (install fonts-dejavu-core)");
    return !faces_.empty();
}

TTF_Font* FontSet::Probe(int face) const {
    Face& f = faces_[size_t(face)];
    if (!f.opened) {
        f.opened = true;
        f.probe = TTF_OpenFont(f.file.c_str(), 16);
        if (!f.probe) Log::Warning("fonts: cannot open " + f.file + ": " + TTF_GetError());
    }
    return f.probe;
}

int FontSet::OpenFaceCount() const {
    int n = 0;
    for (const auto& f : faces_) n += f.probe != nullptr;
    return n;
}

void FontSet::Clear() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    for (auto& f : faces_)
        if (f.probe) TTF_CloseFont(f.probe);
    faces_.clear();
    faceOf_.clear();
}

bool FontSet::HasGlyph(int face, char32_t cp) const {
    if (face < 0 || face >= int(faces_.size())) return false;
    TTF_Font* probe = Probe(face);
    return probe && TTF_GlyphIsProvided32(probe, Uint32(cp)) != 0;
}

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
    if (found < 0) found = 0;
    faceOf_[cp] = found;
    return found;
}

TTF_Font* FontSet::Font(int face, int pixelSize, int rtlScript) {
    if (face < 0 || face >= int(faces_.size())) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_tuple(face, pixelSize, rtlScript);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = Probe(face) ? TTF_OpenFont(faces_[face].file.c_str(), pixelSize) : nullptr;
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (rtlScript != kLeftToRight) {  // joining forms need the script named
            TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
            TTF_SetFontScriptName(font, rtlScript == kHebrew ? "Hebr" : "Arab");
        }
    }
    fonts_[key] = font;
    return font;
}

} // namespace engine::sdl
