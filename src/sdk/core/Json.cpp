/*
 * Reads members of a JSON node as text, number or flag, and writes records in two layouts through
 * one shared Dump.
 */
#include "sdk/core/Json.h"

#include <nlohmann/json.hpp>

#include "core/util/StringUtils.h"

namespace volleyn::GameSdk {
namespace {

std::string Dump(const Record& node, int indent) {
    // With the default handler, dump would throw on malformed UTF-8.
    return node.dump(indent, ' ', false, Record::error_handler_t::replace);
}

}  // namespace

std::string TextOf(const Json& node, std::string_view key) {
    return JsonUtil::AsText(Member(node, key));
}

int IntOf(const Json& node, std::string_view key) {
    return JsonUtil::AsInt(Member(node, key));
}

bool BoolOf(const Json& node, std::string_view key) {
    // Compares lower-cased text, so "True" counts but "1" does not.
    return StringUtils::ToLower(TextOf(node, key)) == "true";
}

std::string Compact(const Record& node) {
    // A negative indent keeps the record on one line.
    return Dump(node, -1);
}

std::string Indented(const Record& node) {
    return Dump(node, 2);
}

}  // namespace volleyn::GameSdk
