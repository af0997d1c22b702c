/*
 * Turns a sound id into a row key by cutting out the clip prefix, then looks that key up.
 */
#include "data/DataGameAudio.h"

#include <string_view>

namespace game {

std::string DataGameAudio::GetKeyAndType(const std::string& id, DataGameAudioType column) const {
    const std::string_view prefix = kSoundPrefix;
    std::string key;
    size_t pos = 0;
    // A single pass: "velmorasoundclick" gives "click", while "velmoravelmorasoundsound" keeps the
    // "velmorasound" that its joined pieces form.
    for (size_t hit; (hit = id.find(prefix, pos)) != std::string::npos; pos = hit + prefix.size())
        key.append(id, pos, hit - pos);
    key.append(id, pos, std::string::npos);
    return GuardedText(key, column);
}

} // namespace game
