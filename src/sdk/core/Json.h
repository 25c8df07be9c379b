#pragma once

#include <string>

#include "core/util/JsonUtil.h"

namespace volleyn::GameSdk {

using Json = nlohmann::json;
/// A flat object whose keys stay in the order in which they were first set.
using Record = nlohmann::ordered_json;

using JsonUtil::Member;

// A member that is missing reads as an empty text, 0 or false.
std::string TextOf(const Json& node, std::string_view key);
int IntOf(const Json& node, std::string_view key);
bool BoolOf(const Json& node, std::string_view key);

// Bytes that are not UTF-8 are written as U+FFFD.
std::string Compact(const Record& node);
std::string Indented(const Record& node);

}  // namespace volleyn::GameSdk
