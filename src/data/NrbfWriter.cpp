/*
 * Builds the byte stream that NrbfReader takes apart, by appending records to a growing string.
 * WriteText puts the records in the order the reader needs, and small encoders produce the bytes,
 * integers and length-prefixed texts. They share no state: each one only adds to the end of the
 * string it is given.
 */
#include "data/NrbfWriter.h"

#include <stdexcept>

namespace game {

void NrbfWriter::AppendByte(std::string& out, uint8_t value) { out.push_back(char(value)); }

void NrbfWriter::AppendInt32(std::string& out, int32_t value) {
    const uint32_t u = uint32_t(value);
    // Low byte first; working on the unsigned value makes -1 come out as four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((u >> shift) & 0xFF));
}

// A length of 200 becomes C8 01: the low seven bits (0x48) with the high bit set, then 200 >> 7 =
// 1. Zero still gives one byte.
void NrbfWriter::AppendLength(std::string& out, uint32_t length) {
    while (length >= 0x80) {
        out.push_back(char((length & 0x7F) | 0x80));
        length >>= 7;
    }
    out.push_back(char(length));
}

void NrbfWriter::AppendString(std::string& out, std::string_view text) {
    // The limit matches the 31-bit length the reader accepts, and is tested before anything is
    // appended.
    if (text.size() > 0x7FFFFFFFu) throw std::length_error("NrbfWriter: text longer than 2 GiB");
    AppendLength(out, uint32_t(text.size()));
    out.append(text);
}

void NrbfWriter::AppendHeader(std::string& out, int32_t rootId) {
    AppendByte(out, uint8_t(NrbfRecord::Header));
    AppendInt32(out, rootId);
    AppendInt32(out, -1);  // header id
    AppendInt32(out, 1);   // major version
    AppendInt32(out, 0);   // minor version
}

std::string NrbfWriter::WriteText(std::string_view className, std::string_view memberName, std::string_view text,
                                  std::string_view libraryName) {
    constexpr int32_t kRootId = 1, kLibraryId = 2, kTextId = 3;
    std::string out;
    out.reserve(text.size() + className.size() + libraryName.size() + 64);
    AppendHeader(out, kRootId);

    // The library must come before the class record, since the reader refuses a class whose
    // library id it has not met.
    AppendByte(out, uint8_t(NrbfRecord::Library));
    AppendInt32(out, kLibraryId);
    AppendString(out, libraryName);

    AppendByte(out, uint8_t(NrbfRecord::ClassWithMembersAndTypes));
    AppendInt32(out, kRootId);
    AppendString(out, className);
    AppendInt32(out, 1);
    AppendString(out, memberName);
    AppendByte(out, uint8_t(NrbfMemberType::String));
    AppendInt32(out, kLibraryId);

    // Standing straight after the class record makes this the inline value of the text member, so
    // no reference is needed.
    AppendByte(out, uint8_t(NrbfRecord::ObjectString));
    AppendInt32(out, kTextId);
    AppendString(out, text);

    AppendByte(out, uint8_t(NrbfRecord::MessageEnd));
    return out;
}

} // namespace game
