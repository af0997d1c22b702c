// The data-file record: what the writer produces reads back, the stream variants a serialiser may
// write are understood, and damaged bytes always end in a typed error.
#include <gtest/gtest.h>

#include <functional>

#include "data/DataErrors.h"
#include "data/MyvelmoraData.h"
#include "data/NrbfReader.h"
#include "data/NrbfWriter.h"

using game::ContainerCastError;
using game::ContainerError;
using game::MyvelmoraData;
using game::NrbfMemberType;
using game::NrbfReader;
using game::NrbfRecord;
using game::NrbfWriter;

namespace {

// The class and member names come from the game's own constants, so these tests follow a rename
// there and check the record's layout rather than the spelling.
const std::string kClass(MyvelmoraData::kRecordClass);
const std::string kMember(MyvelmoraData::kRecordMember);

// Returns the text or lets the reader's error through. The expected class and member are fixed
// here, so a test that wants a mismatch puts the other name into the stream.
std::string Read(const std::string& bytes) { return NrbfReader::ReadText(bytes, kClass, kMember); }

// The library is named "Lib" because the reader is handed only the class and member names, so a
// record from a differently named library has to read too.
std::string Pack(const std::string& text) { return NrbfWriter::WriteText(kClass, kMember, text, "Lib"); }

// Hand-built streams: pieces that tests put together in unusual orders.
struct Stream {
    // The bytes so far, in call order. Tests take them straight from the chain, with or without
    // End(), which is how unfinished streams are made.
    std::string out;
    // Writes the record byte 0, the root id, the header id -1 and the two version numbers: 1 + 4 *
    // 4 = 17 bytes. Like the other builders it checks nothing and returns the stream itself, so
    // records can be left out, repeated or put in an impossible order. The default root 1 is also
    // the default id of Class().
    Stream& Header(int32_t root = 1, int32_t major = 1, int32_t minor = 0) {
        NrbfWriter::AppendByte(out, 0);
        NrbfWriter::AppendInt32(out, root);
        NrbfWriter::AppendInt32(out, -1);
        NrbfWriter::AppendInt32(out, major);
        NrbfWriter::AppendInt32(out, minor);
        return *this;
    }
    // Calling this twice with the default id declares library 2 twice, which one of the malformed
    // cases relies on.
    Stream& Library(int32_t id = 2) {
        NrbfWriter::AppendByte(out, uint8_t(NrbfRecord::Library));
        NrbfWriter::AppendInt32(out, id);
        NrbfWriter::AppendString(out, "Lib");
        return *this;
    }
    // The defaults fit those of Header() and Library(): object 1 is the root and it belongs to
    // library 2. Header().Library().Class().Text("t").End() is therefore a valid stream, and a
    // test changes just the argument it is about.
    Stream& Class(const std::string& name = kClass, std::vector<std::pair<std::string, NrbfMemberType>> members = {{kMember, NrbfMemberType::String}},
                  int32_t id = 1, int32_t library = 2) {
        NrbfWriter::AppendByte(out, uint8_t(NrbfRecord::ClassWithMembersAndTypes));
        NrbfWriter::AppendInt32(out, id);
        NrbfWriter::AppendString(out, name);
        NrbfWriter::AppendInt32(out, int32_t(members.size()));
        // The layout is by column, not by member: first all names, then all type bytes, then the
        // extra type information, and the library id last. Merging these loops would build a
        // different record.
        for (auto& m : members) NrbfWriter::AppendString(out, m.first);
        for (auto& m : members) NrbfWriter::AppendByte(out, uint8_t(m.second));
        // Only a primitive member has an extra byte here; String and Object members are complete
        // with their type byte.
        for (auto& m : members)
            if (m.second == NrbfMemberType::Primitive) NrbfWriter::AppendByte(out, 8);
        NrbfWriter::AppendInt32(out, library);
        return *this;
    }
    // Directly after Class() this record is the member's value. The default id 3 keeps clear of
    // the root 1 and the library 2; a second text needs an id of its own unless the clash is the
    // point of the test.
    Stream& Text(const std::string& text, int32_t id = 3) {
        NrbfWriter::AppendByte(out, uint8_t(NrbfRecord::ObjectString));
        NrbfWriter::AppendInt32(out, id);
        NrbfWriter::AppendString(out, text);
        return *this;
    }
    // Stands where the member's value would be and names a string object by id. That object may
    // follow later in the stream, or be absent when the test wants a dangling reference.
    Stream& Reference(int32_t id) {
        NrbfWriter::AppendByte(out, uint8_t(NrbfRecord::MemberReference));
        NrbfWriter::AppendInt32(out, id);
        return *this;
    }
    // Writes a record type with no body, for records that have none and for types cut off or
    // unknown on purpose.
    Stream& Byte(uint8_t b) {
        NrbfWriter::AppendByte(out, b);
        return *this;
    }
    // For bytes the other builders do not produce, such as padded or oversized length prefixes and
    // impossible member counts.
    Stream& Raw(const std::string& bytes) {
        out += bytes;
        return *this;
    }
    Stream& End() { return Byte(uint8_t(NrbfRecord::MessageEnd)); }
};

} // namespace

// The sizes sit on the edges of the 7-bit length groups: 127 is the single byte 7F, 128 needs 80
// 01 (0 + 1 * 128), and 16384 = 128 * 128 is the first length that needs three bytes.
TEST(NrbfRecord, WrittenTextsReadBackExactly) {
    const std::vector<std::string> texts = {
        "",
        "h1\nh2\nA|0",
        std::string(127, 'x'),               // one-byte length prefix, the largest
        std::string(128, 'y'),               // two-byte prefix
        std::string(16384, 'z'),             // three-byte prefix
        std::string("nul\0inside", 10),      // bytes are taken as they are
        "Français|中文|العربية|日本語\r\n",   // UTF-8 and a carriage return stay
    };
    for (const std::string& text : texts) EXPECT_EQ(Read(Pack(text)), text) << text.size();
    // The game's own entry point has to give the same text as the reader called directly, here too
    // with the library called "Lib".
    EXPECT_EQ(MyvelmoraData::BinaryvelmoraFormat::velmoraDeserialize(Pack("abc")).velmoradata1, "abc");
}

TEST(NrbfRecord, LengthPrefixesOfEverySizeAreRead) {
    // 3 encoded in one to five groups (padded with empty continuation groups), as a serialiser may write.
    const std::vector<std::string> prefixes = {std::string("\x03", 1), std::string("\x83\x00", 2),
                                               std::string("\x83\x80\x00", 3), std::string("\x83\x80\x80\x00", 4),
                                               std::string("\x83\x80\x80\x80\x00", 5)};
    // Each prefix byte gives seven bits, lowest group first, and its top bit says that another
    // byte follows. 83 80 00 is 3 + 0 * 128 + 0 * 16384 = 3. The string record is put together by
    // hand because the prefix has to be chosen.
    for (const std::string& prefix : prefixes) {
        std::string text;
        NrbfWriter::AppendByte(text, uint8_t(NrbfRecord::ObjectString));
        NrbfWriter::AppendInt32(text, 3);
        text += prefix + "abc";
        const std::string bytes = Stream().Header().Library().Class().Raw(text).End().out;
        EXPECT_EQ(Read(bytes), "abc") << prefix.size();
    }
}

// In the first stream the class record meets an id whose text has not been read yet, so the
// reference can only be settled further on. In the second, the class belongs to library 2,
// declared after library 5, and library 9 stands between the class record and its member's value.
TEST(NrbfRecord, StreamVariantsAreUnderstood) {
    // The text written after the class record and referenced from it.
    EXPECT_EQ(Read(Stream().Header().Library().Class().Reference(7).Text("later", 7).End().out), "later");
    // Library records may stand between the other records.
    EXPECT_EQ(Read(Stream().Header().Library(5).Library(2).Class().Library(9).Text("t").Library(8).End().out), "t");
}

// A cast error means that the root is something other than the expected class. Two of the streams
// stop right after the root's record or its type byte and still have to give this error, so the
// kind of root is decided before the rest is read. The prefix case shows that the whole class name
// is compared.
TEST(NrbfRecord, RootOfAnotherKindIsACastError) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"another class", Stream().Header().Library().Class("Other+Record").Text("t").End().out},
        {"the class name's prefix", Stream().Header().Library().Class("MyvelmoraData").Text("t").End().out},
        {"another class with other members",
         Stream().Header().Library().Class("Other", {{"a", NrbfMemberType::Primitive}, {"b", NrbfMemberType::Object}}).out},
        {"a text root", Stream().Header().Text("t", 1).End().out},
        {"an array root", Stream().Header().Byte(uint8_t(NrbfRecord::ArraySingleString)).out},
    };
    for (const auto& [what, bytes] : cases) EXPECT_THROW(Read(bytes), ContainerCastError) << what;
}

// The right class with a wrong member, or a broken record structure, is a container error and not
// a cast error. Two lengths differ in their last group only: FF FF FF FF 07 is 2147483647, a legal
// length that runs past the data, while 08 in the last place goes beyond 31 bits. Both stand where
// the class name's length belongs.
TEST(NrbfRecord, MalformedStreamsAreContainerErrors) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"no header", Stream().Library().Class().Text("t").End().out},
        {"version 2", Stream().Header(1, 2, 0).Library().Class().Text("t").End().out},
        {"no end record", Stream().Header().Library().Class().Text("t").out},
        {"a null text", Stream().Header().Library().Class().Byte(uint8_t(NrbfRecord::ObjectNull)).End().out},
        {"a reference to nothing", Stream().Header().Library().Class().Reference(9).End().out},
        {"an object id used twice", Stream().Header().Library().Class().Reference(3).Text("a", 3).Text("b", 3).End().out},
        {"the text under the root's id", Stream().Header().Library().Class().Text("t", 1).End().out},
        {"an undeclared library", Stream().Header().Library(2).Class(kClass, {{kMember, NrbfMemberType::String}}, 1, 4).Text("t").End().out},
        {"a library declared twice", Stream().Header().Library().Library().Class().Text("t").End().out},
        {"root id not the first object", Stream().Header(5).Library().Class().Text("t").End().out},
        {"a second member", Stream().Header().Library().Class(kClass, {{kMember, NrbfMemberType::String}, {"x", NrbfMemberType::String}}).Text("a").Text("b", 4).End().out},
        {"another member name", Stream().Header().Library().Class(kClass, {{"other", NrbfMemberType::String}}).Text("t").End().out},
        {"a member that is no text", Stream().Header().Library().Class(kClass, {{kMember, NrbfMemberType::Primitive}}).Raw("\1\0\0\0").End().out},
        {"an unknown record", Stream().Header().Library().Class().Byte(0x55).out},
        {"a record after the text", Stream().Header().Library().Class().Text("t").Byte(uint8_t(NrbfRecord::ObjectNull)).End().out},
        {"bytes after the end record", Stream().Header().Library().Class().Text("t").End().Raw("x").out},
        {"a second stream after the end", Stream().Header().Library().Class().Text("t").End().Header().out},
        {"a length over 31 bits", Stream().Header().Library().Raw(std::string("\x05\x01\x00\x00\x00\xff\xff\xff\xff\x08", 10)).out},
        {"a length of six groups", Stream().Header().Library().Raw(std::string("\x05\x01\x00\x00\x00\x80\x80\x80\x80\x80\x00", 11)).out},
        {"a length beyond the data", Stream().Header().Library().Raw(std::string("\x05\x01\x00\x00\x00\xff\xff\xff\xff\x07", 10)).out},
        {"a negative member count", Stream().Header().Library().Raw(std::string("\x05\x01\x00\x00\x00\x01" "A" "\xff\xff\xff\xff", 10)).out},
        {"a member count beyond the data", Stream().Header().Library().Raw(std::string("\x05\x01\x00\x00\x00\x01" "A" "\xff\xff\xff\x7f", 10)).out},
    };
    for (const auto& [what, bytes] : cases) EXPECT_THROW(Read(bytes), ContainerError) << what;
}

// Damaged copies of a valid record never read out of bounds and never fail with anything but the
// typed errors (the suite also runs under the address and undefined-behaviour sanitizers).
TEST(NrbfRecord, RandomCorruptionsEndInTypedErrors) {
    // The text has 6 + 300 + 4 = 310 bytes, so its prefix is the two bytes B6 02 (54 + 2 * 128)
    // and the damage below can also hit a length of several groups.
    const std::string valid = Pack("h1\nh2\n" + std::string(300, 'q') + "|1|2");
    uint32_t state = 12345;
    // The seed is fixed and unsigned arithmetic wraps at 32 bits by definition, so each run makes
    // the same damage and a reported round number can be replayed.
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    // Turns the result into a number: 0 read, 1 container error, 2 cast error. Another exception
    // passes through and fails the test that called it.
    auto outcome = [](const std::string& bytes) {
        try {
            Read(bytes);
            return 0;
        } catch (const ContainerError&) {
            return 1;
        } catch (const ContainerCastError&) {
            return 2;
        }
    };

    // A cut at any length, from nothing at all to only the end record missing, must be a container
    // error. A class name cut short may not be taken for another class, which would give 2.
    for (size_t n = 0; n < valid.size(); ++n) EXPECT_EQ(outcome(valid.substr(0, n)), 1) << "truncated to " << n;

    for (int round = 0; round < 4000; ++round) {
        std::string bytes = valid;
        const int flips = 1 + int(next() % 4);
        // The mask is 1 to 255, so a single flip does change its byte, though two flips on the
        // same byte may cancel out. In an assignment the right side is evaluated first, so the
        // mask takes the earlier random number and the index the later one.
        for (int f = 0; f < flips; ++f) bytes[next() % bytes.size()] ^= char(1 + next() % 255);
        // Reading successfully is allowed here, since a flip inside the text only gives another
        // text.
        EXPECT_NO_THROW(outcome(bytes)) << "round " << round;
    }

    // A huge length planted at every position.
    for (size_t at = 0; at + 5 <= valid.size(); ++at) {
        std::string bytes = valid;
        // The five bytes encode 2147483647. Where they land on a length prefix, a bounds check
        // that adds the length to the position in 32 bits would overflow. The replacement is as
        // long as what it replaces, so the record keeps its size.
        bytes.replace(at, 5, std::string("\xff\xff\xff\xff\x07", 5));
        EXPECT_NO_THROW(outcome(bytes)) << "at " << at;
    }
}
