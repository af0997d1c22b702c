#include "platform/sdl/StartPictures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace engine::sdl {

namespace {
constexpr char kMagic[8] = {'C', 'P', 'I', 'C', 'T', 'S', '0', '2'};
constexpr size_t kMaxText = 4096;  // a key or a file name
constexpr uint32_t kMaxFiles = 16;  // made from

// Reads what Put wrote, checking every length against what is left.
struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
    bool ok = true;
    bool Take(void* out, size_t n) {
        if (!ok || n > bytes.size() - at) return ok = false;
        if (n) std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    }
    template <class T>
    T Get() {
        T v{};
        Take(&v, sizeof v);
        return v;
    }
    std::string Text() {
        const uint16_t n = Get<uint16_t>();
        std::string s(n, '\0');
        Take(s.data(), n);
        return s;
    }
};

template <class T>
void Put(std::vector<uint8_t>& out, T v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof v);
}
void PutText(std::vector<uint8_t>& out, const std::string& s) {
    Put(out, uint16_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}
} // namespace

bool StartPictures::StampOf(const std::string& file, Stamp& out) {
    struct stat st {};
    if (file.size() > kMaxText || ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out = {file, uint64_t(st.st_size), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    return true;
}

void StartPictures::Open(const std::string& path) {
    path_ = path;
    active_ = true;
    entries_.clear();
    noted_.clear();
    bytes_.clear();
    made_ = false;
    // Read whole in one go, up to a little more than the most it may hold.
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        struct stat st {};
        if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) <= kMaxBytes + (1 << 20)) {
            bytes_.resize(size_t(st.st_size));
            bytes_.resize(std::fread(bytes_.data(), 1, bytes_.size(), f));
        }
        std::fclose(f);
    }
    const std::vector<uint8_t>& bytes = bytes_;
    Reader in{bytes};
    char magic[sizeof kMagic];
    if (!in.Take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return;
    const uint32_t count = in.Get<uint32_t>();
    uint64_t total = 0;
    std::vector<Entry> read;
    for (uint32_t i = 0; i < count && in.ok; ++i) {
        Entry e;
        e.key = in.Text();
        const uint32_t files = in.Get<uint32_t>();
        if (files > kMaxFiles) return;
        for (uint32_t k = 0; k < files && in.ok; ++k) {
            Stamp s;
            s.file = in.Text();
            s.size = in.Get<uint64_t>();
            s.time = in.Get<int64_t>();
            e.files.push_back(std::move(s));
        }
        e.w = in.Get<int32_t>(), e.h = in.Get<int32_t>();
        e.format = in.Get<uint32_t>();
        e.opaque = in.Get<uint8_t>() != 0;
        if (!in.ok || e.w < 1 || e.h < 1 || e.w > kMaxSide || e.h > kMaxSide || SDL_BYTESPERPIXEL(e.format) != 4 ||
            SDL_ISPIXELFORMAT_FOURCC(e.format))
            return;
        const uint64_t size = uint64_t(e.w) * uint64_t(e.h) * 4;
        if ((total += size) > kMaxBytes || size > bytes.size() - in.at) return;
        e.at = in.at;
        in.at += size;
        read.push_back(std::move(e));
    }
    if (!in.ok || in.at != bytes.size()) return;  // short, or more than it says: not ours
    entries_ = std::move(read);
}

SDL_Surface* StartPictures::Find(const std::string& key, const std::vector<std::string>& files, bool& opaque) const {
    if (!active_) return nullptr;
    for (const Entry& e : entries_) {
        if (e.key != key || e.files.size() != files.size()) continue;
        for (size_t i = 0; i < files.size(); ++i) {
            Stamp now;
            if (!StampOf(files[i], now) || !(now == e.files[i])) return nullptr;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(PixelsOf(e)), e.w, e.h, 32, e.w * 4, e.format);
        if (s) opaque = e.opaque;
        return s;
    }
    return nullptr;
}

void StartPictures::Note(const std::string& key, const std::vector<std::string>& files, SDL_Surface* pixels, bool opaque,
                         bool made) {
    if (!active_) return;
    made_ = made_ || made;
    if (!made) {  // taken from those read: written from there, if the file is written at all
        for (const Entry& e : entries_)
            if (e.key == key && e.files.size() == files.size()) {
                noted_.push_back(e);
                return;
            }
    }
    Entry e;
    e.key = key;
    if (!pixels || pixels->format->BytesPerPixel != 4 || pixels->w > kMaxSide || pixels->h > kMaxSide || key.size() > kMaxText ||
        files.size() > kMaxFiles)
        return;
    for (const std::string& f : files) {
        Stamp s;
        if (!StampOf(f, s)) return;
        e.files.push_back(std::move(s));
    }
    e.w = pixels->w, e.h = pixels->h;
    e.format = pixels->format->format;
    e.opaque = opaque;
    e.pixels.resize(size_t(e.w) * e.h * 4);
    for (int y = 0; y < e.h; ++y)
        std::memcpy(e.pixels.data() + size_t(y) * e.w * 4, static_cast<const uint8_t*>(pixels->pixels) + size_t(y) * pixels->pitch,
                    size_t(e.w) * 4);
    noted_.push_back(std::move(e));
}

void StartPictures::Finish() {
    if (active_ && made_ && !path_.empty()) Write();
    active_ = made_ = false;
    entries_.clear();
    noted_.clear();
    bytes_.clear();
    bytes_.shrink_to_fit();
}

void StartPictures::Write() const {
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    uint64_t total = 0;
    std::vector<const Entry*> kept;
    for (const Entry& e : noted_)
        if ((total += uint64_t(e.w) * uint64_t(e.h) * 4) <= kMaxBytes) kept.push_back(&e);
    Put(out, uint32_t(kept.size()));
    for (const Entry* e : kept) {
        PutText(out, e->key);
        Put(out, uint32_t(e->files.size()));
        for (const Stamp& s : e->files) {
            PutText(out, s.file);
            Put(out, s.size);
            Put(out, s.time);
        }
        Put(out, int32_t(e->w));
        Put(out, int32_t(e->h));
        Put(out, e->format);
        Put(out, uint8_t(e->opaque));
        const uint8_t* pixels = PixelsOf(*e);
        out.insert(out.end(), pixels, pixels + size_t(e->w) * e->h * 4);
    }
    // Written beside it and moved over it: a launch that stops half way leaves the old file whole, and
    // two launches at once do not write into one file.
    const std::string part = path_ + "." + std::to_string(::getpid()) + ".part";
    if (FILE* f = std::fopen(part.c_str(), "wb")) {
        const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
        if (std::fclose(f) == 0 && written) std::rename(part.c_str(), path_.c_str());
        else std::remove(part.c_str());
    }
}

} // namespace engine::sdl
