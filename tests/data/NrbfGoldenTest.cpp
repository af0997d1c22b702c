// The data-file record against streams spelled out byte by byte: the header, the library, the class
// with its member names and types, the text object and the end record, with text lengths of one,
// two and three 7-bit groups. The bytes are written here by hand, not by NrbfWriter, so a misreading
// that the reader and the writer share (byte order, length groups, record layout) cannot pass.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "data/NrbfReader.h"
#include "data/NrbfWriter.h"

using game::DataPacker;
using game::MyvelmoraData;
using game::NrbfReader;
using game::NrbfWriter;

namespace {

// Bytes from hexadecimal pairs; spaces are for reading only.
std::string Hex(const char* digits) {
    std::string out;
    int high = -1;
    for (const char* p = digits; *p; ++p) {
        if (*p == ' ') continue;
        if (!std::isxdigit(static_cast<unsigned char>(*p))) throw std::invalid_argument("not a hex digit");
        const int v = std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : std::tolower(*p) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(char(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("odd number of hex digits");
    return out;
}

// Everything before the text's length prefix, for the game's own names: root object 1 of class
// "MyvelmoraData+velmoradddsdatalevelsata" in library 2, its one member "velmoradata1" a string.
std::string GamePrefix() {
    return
        // Header: record 0, root id 1, header id -1, version 1.0.
        Hex("00 01000000 FFFFFFFF 01000000 00000000") +
        // Library: record 12, id 2, its name (63 bytes).
        Hex("0C 02000000 3F") + "GameData, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null" +
        // Class with members and types: record 5, object id 1, the class name (38 bytes), one member.
        Hex("05 01000000 26") + "MyvelmoraData+velmoradddsdatalevelsata" + Hex("01000000") +
        // The member's name (12 bytes), its type (1: a string, no further type information), library 2.
        Hex("0C") + "velmoradata1" + Hex("01 02000000") +
        // The member's value, a string object: record 6, object id 3, then the length prefix.
        Hex("06 03000000");
}

const std::string kEnd = Hex("0B");  // message end: record 11

struct Golden {
    const char* what;
    std::string lengthPrefix;
    std::string text;
};

std::vector<Golden> GoldenCases() {
    return {
        {"a table text, one-byte length", Hex("09"), "h1\nh2\nA|0"},
        {"an empty text", Hex("00"), ""},
        {"127 bytes, the longest one-byte length", Hex("7F"), std::string(127, 'a')},
        {"128 bytes, two bytes", Hex("80 01"), std::string(128, 'b')},
        {"300 bytes, two bytes", Hex("AC 02"), std::string(300, 'c')},
        {"16384 bytes, three bytes", Hex("80 80 01"), std::string(16384, 'd')},
        {"20000 bytes, three bytes", Hex("A0 9C 01"), std::string(20000, 'e')},
    };
}

} // namespace

TEST(NrbfGolden, HandWrittenStreamsReadAsTheirText) {
    for (const Golden& g : GoldenCases()) {
        const std::string bytes = GamePrefix() + g.lengthPrefix + g.text + kEnd;
        EXPECT_EQ(MyvelmoraData::BinaryvelmoraFormat::velmoraDeserialize(bytes).velmoradata1, g.text) << g.what;
    }
}

TEST(NrbfGolden, ThePackerWritesExactlyTheseBytes) {
    for (const Golden& g : GoldenCases()) {
        const std::string bytes = GamePrefix() + g.lengthPrefix + g.text + kEnd;
        EXPECT_EQ(DataPacker::Wrap(g.text), bytes) << g.what;
    }
}

// Another class in another library, with the ids a serialiser numbering from elsewhere may pick
// (several bytes each, so that their byte order matters), a text of UTF-8 and control bytes.
TEST(NrbfGolden, IdsOfSeveralBytesAndOtherNamesRead) {
    const std::string text = std::string("Fran\xC3\xA7" "ais\r\n\0|", 13);
    const std::string bytes =
        Hex("00 04030201 FFFFFFFF 01000000 00000000") +             // header: root id 0x01020304
        Hex("0C 00010000 03") + "Lib" +                             // library 256
        Hex("05 04030201 06") + "Pack+R" + Hex("01000000") +        // class "Pack+R", one member
        Hex("01") + "t" + Hex("01 00010000") +                      // member "t", a string, library 256
        Hex("06 10203040 0D") + text +                              // string object 0x40302010
        kEnd;
    EXPECT_EQ(NrbfReader::ReadText(bytes, "Pack+R", "t"), text);

    std::string written = NrbfWriter::WriteText("Pack+R", "t", text, "Lib");
    // The writer numbers root 1, library 2, text 3; the rest of its bytes are these.
    const std::string numbered =
        Hex("00 01000000 FFFFFFFF 01000000 00000000") + Hex("0C 02000000 03") + "Lib" + Hex("05 01000000 06") +
        "Pack+R" + Hex("01000000") + Hex("01") + "t" + Hex("01 02000000") + Hex("06 03000000 0D") + text + kEnd;
    EXPECT_EQ(written, numbered);
}
