/*
 * Offers text helpers that are mostly built on one another. Split is the base of Replace, which
 * ReplaceByDict repeats for each pair. The money functions work out whole cents first and leave
 * the digits to Grouped. Trim and Split return views into the caller's text, which must outlive
 * them.
 */
#include "core/util/StringUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <re2/re2.h>

namespace volleyn::StringUtils {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}  // namespace

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // When nothing but white space is found, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would match forever without moving on, so it leaves the text as one
    // piece.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return upper;
}

// As a pattern, since RE2 knows the cases of all letters.
bool EqualIgnoreCase(std::string_view a, std::string_view b) {
    // A text that is not valid UTF-8 makes a bad pattern, which matches nothing. Only the plain
    // comparison can then find two such texts equal, and Quiet keeps the error out of the log.
    RE2::Options options(RE2::Quiet);
    options.set_case_sensitive(false);
    return a == b || RE2::FullMatch(a, RE2(RE2::QuoteMeta(b), options));
}

std::string ReplaceByDict(std::string_view text, const Pairs& pairs) {
    std::string result(text);
    for (const auto& [key, value] : pairs) result = Replace(result, "{" + key + "}", value);
    return result;
}

std::string ToJson(std::string_view key, std::string_view value) {
    return fmt::format(R"({{"{}":"{}"}})", key, value);
}

std::string ToJson(std::string_view key, std::int64_t value) {
    return fmt::format(R"({{"{}":{}}})", key, value);
}

std::string Combine(bool quotation, std::string_view separator, std::string_view connector, const Pairs& pairs) {
    std::vector<std::string> members;
    for (const auto& [key, value] : pairs) {
        // Argument 0 is the quote mark or nothing. Quoted, with ":" between, the pair a and 1
        // becomes "a":"1".
        members.push_back(fmt::format("{0}{1}{0}{2}{0}{3}{0}", quotation ? "\"" : "", key, separator, value));
    }
    return fmt::to_string(fmt::join(members, connector));
}

bool IsEmail(std::string_view text) {
    static const RE2 kAddress(R"([0-9a-zA-Z]([-.\w]*[0-9a-zA-Z])*@([0-9a-zA-Z][-\w]*[0-9a-zA-Z]\.)+[a-zA-Z]{2,9})");
    return RE2::FullMatch(Trim(text), kAddress);
}

std::string FormatFloat(float value) {
    return fmt::format("{:.7G}", value);
}

std::string Grouped(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // then at 1. The sign is left off until the end, or it would count as a digit.
    for (std::size_t at = std::min(text.find('.'), text.size()); at > 3;) text.insert(at -= 3, ",");
    return value < 0 ? "-" + text : text;
}

// Adding "e2" shifts the decimal point: 1.005 is read as 1.005e2, which is 100.5, and rounds to
// 101. A float written with an exponent, such as 1e+20, no longer parses with it and is multiplied
// instead.
double ToCents(float dollars) {
    // Through its shortest decimal form, so that 1.005f, a hair under 1.005, rounds up as it reads.
    return std::round(Parse<double>(fmt::format("{}e2", dollars)).value_or(double{dollars} * 100));
}

std::string FormatMoney(float value) {
    const double cents = ToCents(value);
    // 1234.5 is 123450 cents, which leaves 50 and so shows two decimals.
    return Grouped(cents / 100, std::fmod(cents, 100) == 0 ? 0 : 2);
}

std::string FormatToken(float value) {
    return Grouped(std::trunc(value), 0);
}

}  // namespace volleyn::StringUtils
