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
    for (auto& f : files) {
        if (!std::filesystem::exists(f, ec)) continue;
        TTF_Font* probe = TTF_OpenFont(f.c_str(), 16);
        if (!probe) continue;
        faces_.push_back({f, probe});
    }
    if (faces_.empty()) Log::Error("fonts: no font found (install fonts-dejavu-core)");
    return !faces_.empty();
}

void FontSet::Clear() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    for (auto& f : faces_) TTF_CloseFont(f.probe);
    faces_.clear();
    faceOf_.clear();
}

bool FontSet::HasGlyph(int face, char32_t cp) const {
    if (face < 0 || face >= int(faces_.size())) return false;
    return TTF_GlyphIsProvided32(faces_[face].probe, Uint32(cp)) != 0;
}

int FontSet::FaceFor(char32_t cp, int preferred) {
    if (preferred >= 0 && HasGlyph(preferred, cp)) return preferred;
    if (auto it = faceOf_.find(cp); it != faceOf_.end()) return it->second;
    int found = 0;
    for (int i = 0; i < int(faces_.size()); ++i)
        if (HasGlyph(i, cp)) {
            found = i;
            break;
        }
    faceOf_[cp] = found;
    return found;
}

TTF_Font* FontSet::Font(int face, int pixelSize, int rtlScript) {
    if (face < 0 || face >= int(faces_.size())) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_tuple(face, pixelSize, rtlScript);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(faces_[face].file.c_str(), pixelSize);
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
