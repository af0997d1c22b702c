#pragma once
// The pictures of the first frame, kept on disk from one launch to the next: the pixels each SVG was
// rasterised to and each text block rendered to, and the widths its texts were measured at, by what
// they were made from (a key, and the files they were made of with their sizes and modification
// times). The usual launch shows its first frame from them, without loading the image or the text
// library; a launch whose first frame made anything (the first launch, another window size, changed
// art or fonts) writes them again. The file
// is outside input: every length is checked, and a file that does not read whole is not used.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class StartPictures {
public:
    StartPictures() = default;
    StartPictures(const StartPictures&) = delete;
    StartPictures& operator=(const StartPictures&) = delete;

    // Reads the file at path (none, or unreadable: nothing kept); the first frame's pictures are
    // written there at Finish.
    void Open(const std::string& path);
    // Until Finish: the first frame is being painted.
    bool active() const { return active_; }
    bool empty() const { return entries_.empty(); }
    // A new surface on a picture's pixels (and whether they are all opaque), made from `files`; null
    // when it is not kept or a file changed since. Its pixels stay here until Finish.
    SDL_Surface* Find(const std::string& key, const std::vector<std::string>& files, bool& opaque) const;
    // A picture of the first frame, taken from here or `made` anew, to be kept.
    void Note(const std::string& key, const std::vector<std::string>& files, SDL_Surface* pixels, bool opaque, bool made);
    // The same for a number the first frame measured (a text's width).
    bool FindNumber(const std::string& key, const std::vector<std::string>& files, float& value) const;
    void NoteNumber(const std::string& key, const std::vector<std::string>& files, float value, bool made);
    // Ends the first frame: writes its pictures when one of them was made anew; forgets them all.
    void Finish();

    // The largest picture kept, and all of them together.
    static constexpr int kMaxSide = 4096;
    static constexpr uint64_t kMaxBytes = uint64_t(64) << 20;

private:
    struct Stamp {
        std::string file;
        uint64_t size = 0;
        int64_t time = 0;  // nanoseconds
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::string key;
        std::vector<Stamp> files;
        bool number = false;  // a number, `value`, and no picture
        float value = 0;
        int w = 0, h = 0;
        uint32_t format = 0;
        bool opaque = false;
        size_t at = 0;                // of its pixels (w * h * 4, rows packed) in the file read
        std::vector<uint8_t> pixels;  // or here, for one made in this launch
    };
    static bool StampOf(const std::string& file, Stamp& out);
    // The entry read for a key, while the files it was made from are unchanged.
    const Entry* Fresh(const std::string& key, const std::vector<std::string>& files, bool number) const;
    // A new entry for a key made from `files`; false when a file cannot be stamped.
    bool NewEntry(const std::string& key, const std::vector<std::string>& files, Entry& e) const;
    const uint8_t* PixelsOf(const Entry& e) const { return e.pixels.empty() ? bytes_.get() + e.at : e.pixels.data(); }
    void Write() const;

    std::string path_;
    bool active_ = false;
    std::unique_ptr<uint8_t[]> bytes_;  // the file as read
    size_t size_ = 0;
    std::vector<Entry> entries_;  // in it
    std::vector<Entry> noted_;    // of this launch's first frame, taken from entries_ or made
    bool made_ = false;
};

} // namespace engine::sdl
