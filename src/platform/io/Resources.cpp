/*
 * Turns asset names into sprites, clips and texts by finding a file under the assets root, reading
 * its size or length from its header where there is one, and remembering the result. A load asks
 * the cache of its kind first, then Find or FindPicture for a path, and builds the object from
 * that path. The root, the caches and the folder listings sit in one State behind S(), which takes
 * no lock, so calls must come from one thread at a time. Templates bypass all this and go straight
 * to their registry.
 */
#include "platform/io/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>

#include "platform/io/AssetHeaders.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct State {
    std::optional<std::string> root;  // none = the default, computed on first use
    std::map<std::string, SpriteRef> sprites, textures;
    std::map<std::string, AudioClipRef> clips;
    std::map<std::string, std::string> texts;
    // The picture files of each folder looked in, listed once: the game asks for hundreds of sprite
    // names at start-up, most of them without a file yet (drawn as placeholders).
    std::map<std::string, std::set<std::string>> pictureFolders;
};
State& S() {
    static State s;
    return s;
}
// A reset swaps in a fresh State, so it drops the chosen root too, while ClearCache keeps it.
StaticReset reset_("Resources", [] { S() = State{}; });

std::string DefaultRoot() {
    // An empty GAME_ROOT counts as unset; "/opt/game" gives "/opt/game/assets".
    const char* env = std::getenv("GAME_ROOT");
    return env && *env ? std::string(env) + "/assets" : std::string("./assets");
}

// A relative path that stays inside the root: not absolute, and no part of it "..".
bool Safe(const std::string& name) {
    // A backslash separates folders on some platforms, so it is refused here, because the loop
    // below splits at '/' alone.
    if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos || name[0] == '/')
        return false;
    // Compares whole parts: "a/../b" fails at its second part, while "a..b" passes. The bound
    // matters for a name ending in '/': start may equal the size, giving an empty part, but
    // compare would throw beyond it.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// a / b, as a path joins them.
std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return a.back() == '/' ? a + b : a + "/" + b;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The first existing file among folder/name + each extension (and folder/name itself when it carries
// one of them); "" when none.
std::string Find(const std::string& folder, const std::string& name, std::initializer_list<const char*> exts) {
    if (!Safe(name)) return "";
    // The order of exts is the order of preference: with .ogg before .wav, "hit" gives hit.ogg
    // even when hit.wav exists. An error from the file system counts as no file, since ec is
    // passed and not read.
    const fs::path base = fs::path(Resources::AssetsRoot()) / folder;
    std::error_code ec;
    for (const char* ext : exts)
        if (EndsWith(name, ext) && fs::is_regular_file(base / name, ec)) return (base / name).string();
    for (const char* ext : exts) {
        fs::path candidate = base / (name + ext);
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return "";
}

// Find for pictures: the same answer, from a listing of each folder taken once (until ClearCache).
std::string FindPicture(const std::string& folder, const std::string& name) {
    if (!Safe(name)) return "";
    const std::string base = Join(Resources::AssetsRoot(), folder);
    // Splits at the last slash: "assets/sprites/candy/red.png" looks for "red.png" in the listing
    // of "assets/sprites/candy". Subfolders therefore get listings of their own.
    auto listed = [](const std::string& file) {
        const size_t slash = file.rfind('/');
        const std::string dir = slash == std::string::npos ? "" : file.substr(0, slash);
        // The entry is made before the folder is read, so a folder that cannot be opened keeps an
        // empty set and is not tried again. A file added after the listing stays unseen until
        // ClearCache.
        auto [it, added] = S().pictureFolders.try_emplace(dir);
        if (added) {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec))
                if (entry.is_regular_file(ec)) it->second.insert(entry.path().filename().string());
        }
        return it->second.count(slash == std::string::npos ? file : file.substr(slash + 1)) != 0;
    };
    for (const char* ext : {".png", ".svg"})
        if (EndsWith(name, ext) && listed(Join(base, name))) return Join(base, name);
    for (const char* ext : {".png", ".svg"})
        if (std::string candidate = Join(base, name + ext); listed(candidate)) return candidate;
    return "";
}

// Up to `count` bytes from `offset` (from the end when fromEnd), "" when unreadable.
std::string ReadBytes(const std::string& file, size_t count, bool fromEnd = false) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return "";
    std::string out;
    if (std::fseek(in, 0, SEEK_END) == 0) {
        const long end = std::ftell(in);
        const uint64_t size = end > 0 ? uint64_t(end) : 0;
        // A file shorter than count is read whole. From the end, 65536 bytes of a 100000-byte file
        // start at offset 34464.
        const uint64_t n = std::min<uint64_t>(count, size);
        if (std::fseek(in, fromEnd ? long(size - n) : 0, SEEK_SET) == 0) {
            out.resize(size_t(n));
            // The second resize cuts the buffer to what was really read, so a short read leaves no
            // zero bytes at the end.
            out.resize(std::fread(out.data(), 1, out.size(), in));
        }
    }
    std::fclose(in);
    return out;
}

uint64_t FileSize(const std::string& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : uint64_t(size);
}

// A sprite of a picture file ("" = placeholder), sized from its header.
SpriteRef PictureSprite(const std::string& name, const std::string& file) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    if (file.empty()) return s;
    std::optional<Vec2> size;
    // The width and height of a PNG lie within its first 24 bytes, so 64 are enough. The size of
    // an SVG stands in its root tag, which may follow long comments, hence up to 1 MiB.
    if (EndsWith(file, ".png")) size = AssetHeaders::PngSize(ReadBytes(file, 64));
    else size = AssetHeaders::SvgSize(ReadBytes(file, 1 << 20));
    if (!size) {
        Log::Warning("unreadable picture, drawn as a placeholder: " + file);
        return s;
    }
    // The file is set only once its size is known, so a picture with an unreadable header ends up
    // like a missing one, with an empty file.
    s->file = file;
    s->sizePixels = *size;
    return s;
}

float ClipLength(const std::string& file) {
    constexpr size_t kHead = 64 * 1024;
    std::optional<float> length;
    // Only the head of a WAV is read, so the full file size is passed along with it. An Ogg file
    // has its final sample position in its last page, so the tail is needed too; below 64 KiB head
    // and tail are the same bytes.
    if (EndsWith(file, ".wav")) length = AssetHeaders::WavLength(ReadBytes(file, kHead), FileSize(file));
    else length = AssetHeaders::OggLength(ReadBytes(file, kHead), ReadBytes(file, kHead, true));
    // A zero or negative length is replaced as well, so the result is always above zero.
    return length && *length > 0 ? *length : 1.0f;
}
} // namespace

// Root.

void Resources::SetAssetsRoot(const std::string& folder) {
    ClearCache();
    S().root = folder;
}

const std::string& Resources::AssetsRoot() {
    auto& s = S();
    // The environment is read once; a later change of GAME_ROOT has no effect while root is set.
    if (!s.root) s.root = DefaultRoot();
    return *s.root;
}

// Templates.

const Template* Resources::LoadTemplate(const std::string& path) { return Templates::Find(path); }

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    const Template* t = Templates::Find(path);
    return t ? t->Instantiate(parent) : nullptr;
}

// Pictures.

SpriteRef Resources::LoadSprite(const std::string& name) {
    auto& cache = S().sprites;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // Callers asking for the same name share one object. The placeholder is stored too, so its
    // file is not looked for again before ClearCache.
    SpriteRef s = PictureSprite(name, FindPicture("sprites", name));
    cache.emplace(name, s);
    return s;
}

SpriteRef Resources::LoadTexture(const std::string& path) {
    auto& cache = S().textures;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = FindPicture("sprites", path);
    if (file.empty()) file = FindPicture("", path);
    SpriteRef s = PictureSprite(path, file);
    cache.emplace(path, s);
    return s;
}

SpriteRef Resources::SpriteFromTexture(const std::string& path, float x, float y, float width, float height,
                                       Vec2 pivot, float pixelsPerUnit) {
    // Works on a copy, because changing the cached texture would cut it for its other holders. The
    // cut sprite itself is not cached: each call makes a new one.
    auto s = std::make_shared<Sprite>(*LoadTexture(path));
    s->hasRect = true;
    s->rectX = x;
    s->rectY = y;
    s->rectW = width;
    s->rectH = height;
    // The size becomes that of the cut: 64 x 32 from a 256 x 256 texture gives 64 x 32. The
    // rectangle is not checked against the texture's bounds.
    s->sizePixels = {width, height};
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

// Sounds and texts.

AudioClipRef Resources::LoadAudioClip(const std::string& path) {
    auto& cache = S().clips;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = Find("sounds", path, {".ogg", ".wav"});
    if (file.empty()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->file = file;
    clip->lengthSeconds = ClipLength(file);
    cache.emplace(path, clip);
    return clip;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto& cache = S().texts;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = Find("", path, {".txt", ".json"});
    if (file.empty()) return std::nullopt;
    // Binary mode keeps the bytes as they are, with no translation of line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cache.emplace(path, text);
    return text;
}

void Resources::ClearCache() {
    auto& s = S();
    s.sprites.clear();
    s.textures.clear();
    s.clips.clear();
    s.texts.clear();
    // Without this, pictures would still be answered from the old listings although the sprite
    // caches are empty.
    s.pictureFolders.clear();
}

} // namespace engine
