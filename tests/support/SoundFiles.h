#pragma once
// Bytes of small sound files for tests that write their own assets folder.
#include <cstdint>
#include <string>

namespace testsupport {

// v as `bytes` little-endian bytes.
inline std::string LittleEndian(uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xff);
    return out;
}

// A PCM WAV file of dataBytes bytes, every one `sample`; with oddChunk, an odd-sized padded chunk
// stands before the format chunk, as some tools write.
inline std::string WavBytes(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t dataBytes, char sample = 0,
                            bool oddChunk = false) {
    const uint32_t block = channels * bits / 8;
    const std::string fmt = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                            LittleEndian(uint64_t(rate) * block, 4) + LittleEndian(block, 2) + LittleEndian(bits, 2);
    const std::string extra = oddChunk ? "LIST" + LittleEndian(3, 4) + "abc" + std::string(1, '\0') : "";
    return "RIFF" + LittleEndian(4 + extra.size() + 8 + fmt.size() + 8 + dataBytes, 4) + "WAVE" + extra + "fmt " +
           LittleEndian(fmt.size(), 4) + fmt + "data" + LittleEndian(dataBytes, 4) + std::string(dataBytes, sample);
}

} // namespace testsupport
