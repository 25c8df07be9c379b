#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Reads JSON that comes from outside, where a value may be missing or of any kind. Nothing here throws.
namespace volleyn::JsonUtil {

/// Null for a text that is not JSON, or that is nested absurdly deep.
nlohmann::json Parse(std::string_view text);
/// Null when the node is not an object or has no such member.
const nlohmann::json& Member(const nlohmann::json& node, std::string_view key);

/// A string's content, or how a number or a truth value is written; empty for anything else.
std::string AsText(const nlohmann::json& node);
// A number, or a string that holds one; 0 for anything else.
int AsInt(const nlohmann::json& node);
float AsFloat(const nlohmann::json& node);

}  // namespace volleyn::JsonUtil
