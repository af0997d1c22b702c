#pragma once
// JSON as the game reads it: nlohmann's order-preserving tree, plus checked accessors that fail with
// JsonError (never with undefined behaviour) on a missing key, an index out of range or a wrong kind.
// Data read from files goes through these helpers rather than the tree's unchecked operator[].
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Text that is not JSON, or a tree that lacks what the reader asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole text (a leading UTF-8 byte-order mark is allowed).
Json ParseJson(const std::string& text);

// Member of an object by key; item of an array by position.
const Json& JsonAt(const Json& node, const std::string& key);
const Json& JsonAt(const Json& node, int index);
// True when node is an object holding key.
bool JsonHas(const Json& node, const std::string& key);

// A JSON integer that fits an int; a text, a fraction (even 3.0) or a bool is refused.
int JsonInt(const Json& node);
int JsonInt(const Json& node, const std::string& key);
// A JSON string.
const std::string& JsonText(const Json& node);
const std::string& JsonText(const Json& node, const std::string& key);

// Items of an array or members of an object.
int JsonCount(const Json& node);
// Keys of an object, in file order.
std::vector<std::string> JsonKeys(const Json& node);

} // namespace engine
