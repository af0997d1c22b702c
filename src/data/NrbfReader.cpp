/*
 * Walks a binary object stream from front to back and returns the one text held by its root
 * object. A bounds-checked cursor supplies bytes, integers and texts, and a stream reader built on
 * it checks the header, the root class record, the text member and the records up to the end
 * marker. Library ids and object ids are collected on the way, so that repeated ids and undeclared
 * libraries are refused. Texts stay views into the caller's bytes until the result is copied out,
 * so those bytes must outlive the call.
 */
#include "data/NrbfReader.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "data/DataErrors.h"
#include "data/NrbfWriter.h"

namespace game {

namespace {

// Bounds-checked reading position in the stream's bytes.
class Cursor {
public:
    // Keeps a view and copies nothing; pos_ never passes the end of the data, which the
    // subtractions in Need and Count rely on.
    explicit Cursor(std::string_view data) : data_(data) {}

    uint8_t Byte() {
        Need(1, "a byte");
        return uint8_t(data_[pos_++]);
    }

    int32_t Int32() {
        Need(4, "a 32-bit integer");
        uint32_t u = 0;
        // Puts the number together low byte first, whatever the byte order of the machine: 2C 01
        // 00 00 gives 0x2C + 0x100 = 300. Going through uint8_t stops a negative char from
        // spreading its sign into the higher bytes.
        for (int i = 0; i < 4; ++i) u |= uint32_t(uint8_t(data_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return int32_t(u);
    }

    // A length-prefixed text: 1 to 5 groups of 7 bits, low group first; the length must fit in 31 bits
    // and in what is left of the buffer.
    std::string_view String() {
        // For example, AC 02 gives 0x2C, then 2 << 7 = 256 on top, so a length of 300.
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            const uint8_t b = Byte();
            if (group == 4) {
                // Four groups fill 28 bits, so the fifth may add just three. The test also refuses
                // a set continuation bit, so no sixth group is ever read.
                if (b > 0x07) throw ContainerError(At("text length does not fit in 31 bits"));
                length |= uint32_t(b) << 28;
                break;
            }
            length |= uint32_t(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) break;
        }
        Need(length, "a text of " + std::to_string(length) + " bytes");
        std::string_view s = data_.substr(pos_, length);
        pos_ += length;
        return s;
    }

    // A count read as a signed 32-bit integer; each counted item takes at least one byte.
    int32_t Count(const char* what) {
        const int32_t n = Int32();
        if (n < 0) throw ContainerError(At(std::string("negative ") + what));
        // Refusing the count here stops a damaged value from driving a long loop that fills the
        // member list.
        if (size_t(n) > data_.size() - pos_) throw ContainerError(At(std::string(what) + " exceeds the data left"));
        return n;
    }

    bool AtEnd() const { return pos_ == data_.size(); }

    // The position is where the cursor stands when the error is raised, so for a value already
    // read it points just past that value.
    std::string At(const std::string& message) const {
        return "data record: " + message + " (at byte " + std::to_string(pos_) + " of " + std::to_string(data_.size()) + ")";
    }

private:
    void Need(size_t n, const std::string& what) const {
        // Compares with what is left instead of adding n to pos_, since that sum could wrap round
        // for a huge n.
        if (n > data_.size() - pos_) throw ContainerError(At("truncated while reading " + what));
    }

    std::string_view data_;
    size_t pos_ = 0;
};

// The class record fields this reader needs.
struct ClassRecord {
    int32_t objectId = 0;
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<uint8_t> memberTypes;
};

// Reads one stream once: the cursor only moves forward and the id sets fill up as it goes, so a
// second Read on the same object would start at the end of the data.
class StreamReader {
public:
    StreamReader(std::string_view bytes, std::string_view className, std::string_view memberName)
        : in_(bytes), className_(className), memberName_(memberName) {}

    std::string Read() {
        ReadHeader();
        uint8_t type = NextNonLibrary();
        const ClassRecord root = ReadRoot(type);
        // Entering the root's id first makes a later text object with the same id fail as a
        // duplicate.
        objectIds_.insert(root.objectId);

        // The member's value comes either inline, as a text object straight after the class
        // record, or as a reference to a text object further on. Exactly one of these two is set
        // after the branches below; a null member or another record type throws.
        std::optional<std::string> text;
        std::optional<int32_t> reference;
        type = NextNonLibrary();
        if (type == uint8_t(NrbfRecord::ObjectString)) {
            text = std::string(ReadObjectString().second);
        } else if (type == uint8_t(NrbfRecord::MemberReference)) {
            reference = in_.Int32();
        } else if (type == uint8_t(NrbfRecord::ObjectNull)) {
            throw ContainerError(in_.At("the record holds no text"));
        } else {
            throw ContainerError(in_.At("unexpected record type " + std::to_string(type) + " for the text member"));
        }

        // Texts after the member are gathered by id up to the end record, because a reference may
        // point forward. With an inline text they are still checked but have no effect on the
        // result.
        std::map<int32_t, std::string_view> strings;
        for (;;) {
            type = NextNonLibrary();
            if (type == uint8_t(NrbfRecord::MessageEnd)) {
                if (!in_.AtEnd()) throw ContainerError(in_.At("bytes after the end of the stream"));
                break;
            }
            if (type != uint8_t(NrbfRecord::ObjectString))
                throw ContainerError(in_.At("unexpected record type " + std::to_string(type) + " after the root object"));
            // The insert cannot drop an entry, since ReadObjectString has already refused a
            // repeated id.
            strings.insert(ReadObjectString());
        }
        if (reference) {
            auto it = strings.find(*reference);
            if (it == strings.end()) throw ContainerError(in_.At("the text member refers to a missing object"));
            text = std::string(it->second);
        }
        // Holds a value on every path that gets here: set inline, or filled from the reference
        // just above.
        return *text;
    }

private:
    void ReadHeader() {
        if (in_.Byte() != uint8_t(NrbfRecord::Header)) throw ContainerError(in_.At("no stream header"));
        // Kept for ReadRoot, which compares it with the id of the first object.
        rootId_ = in_.Int32();
        in_.Int32();  // header id: not used by single-object streams
        const int32_t major = in_.Int32();
        const int32_t minor = in_.Int32();
        if (major != 1 || minor != 0) throw ContainerError(in_.At("unsupported stream version"));
    }

    // The next record type, after any library records (which may stand between all others).
    uint8_t NextNonLibrary() {
        for (;;) {
            const uint8_t type = in_.Byte();
            if (type != uint8_t(NrbfRecord::Library)) return type;
            const int32_t id = in_.Int32();
            in_.String();
            // The name is read only to move past it; the id is kept so that ReadRoot can tell
            // whether the class's library was declared before it.
            if (!libraries_.insert(id).second) throw ContainerError(in_.At("library id declared twice"));
        }
    }

    // Tells two failures apart: a well-formed root of another kind raises ContainerCastError,
    // while a broken or unsupported one raises ContainerError. The enum has a fixed byte type, so
    // casting an unknown type byte is well defined and ends in the default branch.
    ClassRecord ReadRoot(uint8_t type) {
        switch (NrbfRecord(type)) {
        case NrbfRecord::SystemClassWithMembers:
        case NrbfRecord::ClassWithMembers:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes:
            break;
        case NrbfRecord::ObjectString:
            throw ContainerCastError(in_.At("the root object is a text, not " + std::string(className_)));
        case NrbfRecord::BinaryArray:
        case NrbfRecord::ArraySinglePrimitive:
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString:
            throw ContainerCastError(in_.At("the root object is an array, not " + std::string(className_)));
        default:
            throw ContainerError(in_.At("unexpected record type " + std::to_string(type) + " for the root object"));
        }
        // These flags say which optional parts follow the member names: the member types, then the
        // library id. Each part present must be consumed in that order, or the following reads
        // start at the wrong byte.
        const bool withTypes = type == uint8_t(NrbfRecord::SystemClassWithMembersAndTypes) ||
                               type == uint8_t(NrbfRecord::ClassWithMembersAndTypes);
        const bool withLibrary = type == uint8_t(NrbfRecord::ClassWithMembers) ||
                                 type == uint8_t(NrbfRecord::ClassWithMembersAndTypes);
        ClassRecord record;
        record.objectId = in_.Int32();
        record.name = in_.String();
        const int32_t count = in_.Count("member count");
        for (int32_t i = 0; i < count; ++i) record.memberNames.push_back(in_.String());
        if (withTypes) ReadMemberTypes(record, count);
        if (withLibrary && !libraries_.count(in_.Int32())) throw ContainerError(in_.At("class of an undeclared library"));
        if (record.objectId != rootId_) throw ContainerError(in_.At("the first object is not the root object"));
        // Comes before the layout and member checks, so a root of another class is reported as a
        // class mismatch even when its layout is one this reader does not take.
        if (record.name != className_)
            throw ContainerCastError(in_.At("the root object is of class " + std::string(record.name) + ", not " +
                                            std::string(className_)));
        if (type != uint8_t(NrbfRecord::ClassWithMembersAndTypes))
            throw ContainerError(in_.At("unsupported class record layout " + std::to_string(type)));
        // Indexing element 0 of both lists is valid here: the count test runs first, and the
        // layout test above has ruled out records without member types.
        if (count != 1 || record.memberNames[0] != memberName_ || record.memberTypes[0] != uint8_t(NrbfMemberType::String))
            throw ContainerError(in_.At("the record class does not hold exactly the text member " + std::string(memberName_)));
        return record;
    }

    // The type bytes of all members stand together, followed by the extra data of those members
    // that have some. For the types Primitive, String, Class the stream holds 0, 1, 4, then one
    // primitive byte for the first, nothing for the second, and a name and an integer for the
    // third. The extra data is dropped, but must be read to reach the library id.
    void ReadMemberTypes(ClassRecord& record, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t t = in_.Byte();
            if (t > uint8_t(NrbfMemberType::PrimitiveArray)) throw ContainerError(in_.At("unknown member type"));
            record.memberTypes.push_back(t);
        }
        for (uint8_t t : record.memberTypes) {
            switch (NrbfMemberType(t)) {
            case NrbfMemberType::Primitive:
            case NrbfMemberType::PrimitiveArray: {
                const uint8_t p = in_.Byte();
                if (p == 0 || p == 4 || p > 18) throw ContainerError(in_.At("unknown primitive type"));
                break;
            }
            case NrbfMemberType::SystemClass:
                in_.String();
                break;
            case NrbfMemberType::Class:
                in_.String();
                in_.Int32();
                break;
            default:
                break;
            }
        }
    }

    std::pair<int32_t, std::string_view> ReadObjectString() {
        const int32_t id = in_.Int32();
        std::string_view value = in_.String();
        // The set is shared with the root object, so ids are unique over the whole stream.
        if (!objectIds_.insert(id).second) throw ContainerError(in_.At("object id used twice"));
        return {id, value};
    }

    Cursor in_;
    std::string_view className_;
    std::string_view memberName_;
    int32_t rootId_ = 0;
    std::set<int32_t> libraries_;
    std::set<int32_t> objectIds_;
};

} // namespace

// The reader object lives for this call only; the returned string is a copy independent of bytes.
std::string NrbfReader::ReadText(std::string_view bytes, std::string_view className, std::string_view memberName) {
    return StreamReader(bytes, className, memberName).Read();
}

} // namespace game
