/*
 * Caches first-frame pictures and text widths in one binary file. Open parses the file into
 * entries_, Find and FindNumber serve an entry while its source files keep their stamps, and Note
 * and NoteNumber collect what this launch used in noted_. Finish writes noted_ back if anything
 * was made anew, then drops everything. Pixels that were read stay in bytes_ and entries hold only
 * offsets into it, so that buffer has to outlive the surfaces from Find and the call to Write.
 */
#include "platform/sdl/StartPictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstring>

namespace engine::sdl {

namespace {
// Open ignores a file that starts with other bytes, so a changed layout needs a changed value here
// to keep files in the old one from being parsed as the new.
constexpr char kMagic[8] = {'C', 'P', 'I', 'C', 'T', 'S', '0', '3'};
// Stays within the 16-bit length that PutText writes; NewEntry and StampOf refuse longer strings.
constexpr size_t kMaxText = 4096;  // a key or a file name
constexpr uint32_t kMaxFiles = 16;  // made from

// Reads what Put wrote, checking every length against what is left.
struct Reader {
    const uint8_t* bytes = nullptr;
    size_t size = 0, at = 0;
    bool ok = true;
    bool Take(void* out, size_t n) {
        // Comparing with what is left avoids the overflow that at + n could have. A failure
        // sticks: later calls fail too, so a caller can do several reads and check ok once.
        if (!ok || n > size - at) return ok = false;
        if (n) std::memcpy(out, bytes + at, n);
        at += n;
        return true;
    }
    template <class T>
    T Get() {
        // Zeroed first, so a failed read yields 0 and not stray memory.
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
    // Values go out as raw bytes in the machine's own order. The sequence and types of the Put
    // calls in Write must match the Get calls in Open.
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
    // Seconds and nanoseconds join in one number: 5 s and 20 ns give 5000000020.
    out = {file, uint64_t(st.st_size), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    return true;
}

void StartPictures::Open(const std::string& path) {
    path_ = path;
    // Set before parsing, so a launch with a missing or rejected file still collects its pictures
    // and can write a new one.
    active_ = true;
    entries_.clear();
    noted_.clear();
    bytes_.reset();
    size_ = 0;
    made_ = false;
    // Read whole in one go, up to a little more than the most it may hold.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) <= kMaxBytes + (1 << 20)) {
        bytes_.reset(new uint8_t[size_t(st.st_size) + 1]);  // not cleared: read over
        // A read may return fewer bytes than asked, so this continues until the size is reached.
        // An interrupted call is tried again; end of file or another error stops the loop.
        for (ssize_t n = 1; n > 0 && size_ < size_t(st.st_size);) {
            n = ::read(fd, bytes_.get() + size_, size_t(st.st_size) - size_);
            if (n > 0) size_ += size_t(n);
            else if (n < 0 && errno == EINTR) n = 1;
        }
    }
    if (fd >= 0) ::close(fd);
    Reader in{bytes_.get(), size_};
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
        e.number = in.Get<uint8_t>() != 0;
        if (e.number) {
            e.value = in.Get<float>();
            // Written as a negated range so that NaN, which fails both comparisons, is rejected
            // too.
            if (!in.ok || !(e.value >= 0 && e.value < 1e7f)) return;
            read.push_back(std::move(e));
            continue;
        }
        e.w = in.Get<int32_t>(), e.h = in.Get<int32_t>();
        e.format = in.Get<uint32_t>();
        e.opaque = in.Get<uint8_t>() != 0;
        if (!in.ok || e.w < 1 || e.h < 1 || e.w > kMaxSide || e.h > kMaxSide || SDL_BYTESPERPIXEL(e.format) != 4 ||
            SDL_ISPIXELFORMAT_FOURCC(e.format))
            return;
        // A picture of 4096 by 4096 takes 64 MiB, which is the whole of kMaxBytes, so it fits only
        // if it is the sole picture.
        const uint64_t size = uint64_t(e.w) * uint64_t(e.h) * 4;
        if ((total += size) > kMaxBytes || size > size_ - in.at) return;
        e.at = in.at;
        in.at += size;
        read.push_back(std::move(e));
    }
    if (!in.ok || in.at != size_) return;  // short, or more than it says: not ours
    entries_ = std::move(read);
}

const StartPictures::Entry* StartPictures::Fresh(const std::string& key, const std::vector<std::string>& files,
                                                  bool number) const {
    if (!active_) return nullptr;
    for (const Entry& e : entries_) {
        if (e.key != key || e.number != number || e.files.size() != files.size()) continue;
        for (size_t i = 0; i < files.size(); ++i) {
            Stamp now;
            // The first entry matching key, kind and file count decides: one changed or vanished
            // file makes it a miss. Stamps are compared by position, so callers must pass files in
            // the same order each time.
            if (!StampOf(files[i], now) || !(now == e.files[i])) return nullptr;
        }
        return &e;
    }
    return nullptr;
}

bool StartPictures::NewEntry(const std::string& key, const std::vector<std::string>& files, Entry& e) const {
    if (key.size() > kMaxText || files.size() > kMaxFiles) return false;
    e.key = key;
    for (const std::string& f : files) {
        Stamp s;
        if (!StampOf(f, s)) return false;
        e.files.push_back(std::move(s));
    }
    return true;
}

SDL_Surface* StartPictures::Find(const std::string& key, const std::vector<std::string>& files, bool& opaque) const {
    const Entry* e = Fresh(key, files, false);
    // The surface borrows the pixels and does not free them. Drawing into it would change the
    // bytes that Write may later copy out.
    SDL_Surface* s = e ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(PixelsOf(*e)), e->w, e->h, 32, e->w * 4, e->format)
                       : nullptr;
    if (s) opaque = e->opaque;
    return s;
}

bool StartPictures::FindNumber(const std::string& key, const std::vector<std::string>& files, float& value) const {
    const Entry* e = Fresh(key, files, true);
    if (e) value = e->value;
    return e != nullptr;
}

void StartPictures::NoteNumber(const std::string& key, const std::vector<std::string>& files, float value, bool made) {
    if (!active_) return;
    // Recorded before the entry can be refused, so Finish writes the file even if this number is
    // not kept.
    made_ = made_ || made;
    Entry e;
    if (!NewEntry(key, files, e)) return;
    e.number = true;
    e.value = value;
    noted_.push_back(std::move(e));
}

void StartPictures::Note(const std::string& key, const std::vector<std::string>& files, SDL_Surface* pixels, bool opaque,
                         bool made) {
    if (!active_) return;
    made_ = made_ || made;
    if (!made) {  // taken from those read: written from there, if the file is written at all
        for (const Entry& e : entries_)
            if (e.key == key && !e.number && e.files.size() == files.size()) {
                // The copy carries only the offset into bytes_, not the pixels. If no entry
                // matches, the surface itself is copied below.
                noted_.push_back(e);
                return;
            }
    }
    Entry e;
    if (!pixels || pixels->format->BytesPerPixel != 4 || pixels->w > kMaxSide || pixels->h > kMaxSide ||
        !NewEntry(key, files, e))
        return;
    e.w = pixels->w, e.h = pixels->h;
    e.format = pixels->format->format;
    e.opaque = opaque;
    e.pixels.resize(size_t(e.w) * e.h * 4);
    // Copied row by row because pitch may include padding: at w = 3 each row keeps 12 bytes, even
    // if the surface spaces its rows 16 apart.
    for (int y = 0; y < e.h; ++y)
        std::memcpy(e.pixels.data() + size_t(y) * e.w * 4, static_cast<const uint8_t*>(pixels->pixels) + size_t(y) * pixels->pitch,
                    size_t(e.w) * 4);
    noted_.push_back(std::move(e));
}

void StartPictures::Finish() {
    // Must run before bytes_ is released, since reused entries still point into it. Only noted_ is
    // written, so entries this launch did not use drop out of the file.
    if (active_ && made_ && !path_.empty()) Write();
    active_ = made_ = false;
    entries_.clear();
    noted_.clear();
    bytes_.reset();
    size_ = 0;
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
        Put(out, uint8_t(e->number));
        if (e->number) {
            Put(out, e->value);
            continue;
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
        // Closing flushes the last buffered bytes and can fail, so the old file is replaced only
        // after both the write and the close succeed.
        if (std::fclose(f) == 0 && written) std::rename(part.c_str(), path_.c_str());
        else std::remove(part.c_str());
    }
}

} // namespace engine::sdl
