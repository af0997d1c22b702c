/*
 * Wraps the JSON tree in checked reads that report a problem as JsonError. The keyed forms of
 * JsonInt and JsonText go through JsonAt first and then through the same kind check as the plain
 * forms, so a missing key and a wrong kind give different messages. The references handed out
 * point into the caller's tree and last only as long as it does.
 */
#include "platform/io/Json.h"

#include <cstdint>
#include <limits>

namespace engine {

namespace {

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

int ToInt(const Json& v, const std::string& what) {
    if (!v.is_number_integer()) throw JsonError("JSON: " + what + ": expected an integer, found " + v.type_name());
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The parser stores non-negative integers as unsigned, and these are compared as uint64_t:
    // read as int64_t first, a value above INT64_MAX would turn negative. 3000000000 is refused
    // here, being above 2147483647.
    bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(hi)
                                       : v.get<int64_t>() >= lo && v.get<int64_t>() <= hi;
    if (!fits) throw JsonError("JSON: " + what + ": " + v.dump() + " does not fit an int");
    return int(v.get<int64_t>());
}

const std::string& ToText(const Json& v, const std::string& what) {
    if (!v.is_string()) throw JsonError("JSON: " + what + ": expected a string, found " + v.type_name());
    return v.get_ref<const std::string&>();
}

} // namespace

Json ParseJson(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The library's exception is turned into JsonError, so callers have one type to catch.
        throw JsonError(std::string("JSON: cannot parse: ") + e.what());
    }
}

const Json& JsonAt(const Json& node, const std::string& key) {
    if (!node.is_object()) throw JsonError("JSON: cannot take key " + Quoted(key) + " of " + node.type_name());
    auto it = node.find(key);
    if (it == node.end()) throw JsonError("JSON: missing key " + Quoted(key));
    return *it;
}

const Json& JsonAt(const Json& node, int index) {
    if (!node.is_array()) throw JsonError("JSON: cannot take item " + std::to_string(index) + " of " + node.type_name());
    // The negative test comes first, because the cast to size_t would make -1 a huge index.
    if (index < 0 || size_t(index) >= node.size())
        throw JsonError("JSON: item " + std::to_string(index) + " out of range (" + std::to_string(node.size()) + " items)");
    return node[size_t(index)];
}

// A key whose value is null still counts as held.
bool JsonHas(const Json& node, const std::string& key) { return node.is_object() && node.contains(key); }

int JsonInt(const Json& node) { return ToInt(node, "value"); }
int JsonInt(const Json& node, const std::string& key) { return ToInt(JsonAt(node, key), Quoted(key)); }
const std::string& JsonText(const Json& node) { return ToText(node, "value"); }
const std::string& JsonText(const Json& node, const std::string& key) { return ToText(JsonAt(node, key), Quoted(key)); }

int JsonCount(const Json& node) {
    // The tree's own size() answers 0 for null and 1 for a plain value, hence the check on the
    // kind.
    if (!node.is_array() && !node.is_object()) throw JsonError(std::string("JSON: cannot count the items of ") + node.type_name());
    return int(node.size());
}

std::vector<std::string> JsonKeys(const Json& node) {
    if (!node.is_object()) throw JsonError(std::string("JSON: cannot list the keys of ") + node.type_name());
    std::vector<std::string> keys;
    keys.reserve(node.size());
    for (auto it = node.begin(); it != node.end(); ++it) keys.push_back(it.key());
    return keys;
}

} // namespace engine
