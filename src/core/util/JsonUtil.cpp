/*
 * Reduces every conversion to text: AsInt and AsFloat both read what AsText gives, so 12 and "12"
 * come out as the same number.
 */
#include "core/util/JsonUtil.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "core/util/StringUtils.h"

namespace volleyn::JsonUtil {

using nlohmann::json;

json Parse(std::string_view text) {
    // Copying and writing a value recurse, so a deep one would overflow the stack.
    constexpr int kMaxDepth = 200;
    bool tooDeep = false;
    // tooDeep stays set after the first value beyond the limit, so whatever follows is refused as
    // well.
    const auto keep = [&](int depth, json::parse_event_t, json&) { return !(tooDeep |= depth > kMaxDepth); };
    json node = json::parse(text, keep, false);
    return tooDeep || node.is_discarded() ? json() : node;
}

const json& Member(const json& node, std::string_view key) {
    static const json kNull;
    // For a node that is not an object, find gives end.
    const auto found = node.find(key);
    return found == node.end() ? kNull : *found;
}

std::string AsText(const json& node) {
    if (node.is_string()) return node;
    return node.is_number() || node.is_boolean() ? node.dump() : "";
}

int AsInt(const json& node) {
    // By way of double, "3.7" gives 3, while 1e10 and NaN fail the range test and give 0.
    const double number = StringUtils::Parse<double>(AsText(node)).value_or(0);
    using Limits = std::numeric_limits<int>;
    return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : 0;
}

float AsFloat(const json& node) {
    return StringUtils::Parse<float>(AsText(node)).value_or(0);
}

}  // namespace volleyn::JsonUtil
