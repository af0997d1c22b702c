#pragma once
// Reader of the serialised record that wraps every data file: a binary object stream whose root
// object is one class instance holding one text member.
#include <string>
#include <string_view>

namespace game {

// Unwraps the text member of a serialised single-text record, checking every length, count and
// record type against the buffer.
class NrbfReader {
public:
    // The text of member `memberName` of the stream's root object, which must be of class
    // `className`. Throws ContainerError when the bytes are damaged, truncated or of a layout this
    // reader does not take, and ContainerCastError when the root object is of another class.
    static std::string ReadText(std::string_view bytes, std::string_view className, std::string_view memberName);
};

} // namespace game
