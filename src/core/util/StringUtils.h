#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volleyn::StringUtils {

/// Keys with their values, in order.
using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// These change the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualIgnoreCase(std::string_view a, std::string_view b);

/// Nothing unless the whole text, apart from white space around it, is a number that T can hold.
template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Replaces each "{key}" by its value.
std::string ReplaceByDict(std::string_view text, const Pairs& pairs);
/// An object of one member. Nothing is escaped.
std::string ToJson(std::string_view key, std::string_view value);
std::string ToJson(std::string_view key, std::int64_t value);
/// Key, separator and value of each pair, with the connector between the pairs.
std::string Combine(bool quotation, std::string_view separator, std::string_view connector, const Pairs& pairs);

bool IsEmail(std::string_view text);
/// At most seven significant digits: 1.5, 25, 1.234568E+07.
std::string FormatFloat(float value);
/// With a comma before every third digit of the whole part.
std::string Grouped(double value, int decimals = 0);
/// Whole cents, a half rounded away from zero.
double ToCents(float dollars);
/// 1,234.50, or 1,234 when there are no cents.
std::string FormatMoney(float value);
/// 1,234: the fraction is dropped.
std::string FormatToken(float value);

}  // namespace volleyn::StringUtils
