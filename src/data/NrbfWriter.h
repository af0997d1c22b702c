#pragma once
// Writer of the serialised single-text record that wraps every data file (the packer's side of
// NrbfReader), plus the primitive encoders for building streams by hand.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Record type bytes of the binary object stream.
enum class NrbfRecord : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Member type bytes of a class record.
enum class NrbfMemberType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Builds serialised single-text records.
class NrbfWriter {
public:
    // A whole stream: header (root id 1), library (id 2), the class record (id 1) with its one text
    // member, the text object (id 3) and the end record.
    static std::string WriteText(std::string_view className, std::string_view memberName, std::string_view text,
                                 std::string_view libraryName);

    // Encoders of the stream's primitives, appended to out.
    static void AppendByte(std::string& out, uint8_t value);
    static void AppendInt32(std::string& out, int32_t value);
    // A 7-bit length prefix (low groups first, high bit = more follows) and the bytes.
    static void AppendString(std::string& out, std::string_view text);
    static void AppendLength(std::string& out, uint32_t length);
    static void AppendHeader(std::string& out, int32_t rootId);
};

} // namespace game
