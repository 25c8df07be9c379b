#pragma once

#include <algorithm>
#include <compare>
#include <iterator>
#include <string>

#include <fmt/core.h>

/// A comparer takes an element and the value, in this order, and answers less than 0, 0 or more than 0.
namespace volleyn::ArrayUtil {

/// The first index from start on whose element is not below the value, or else end.
template <class List, class T, class Comparer = std::compare_three_way>
int LowerBound(const List& list, const T& value, int start, int end, Comparer comparer = {}) {
    const auto first = std::begin(list);
    const auto isBelow = [&](const auto& element) { return comparer(element, value) < 0; };
    return static_cast<int>(std::partition_point(first + start, first + std::max(start, end), isBelow) - first);
}

/// The first index from start on whose element is above the value, or else end.
template <class List, class T, class Comparer = std::compare_three_way>
int UpperBound(const List& list, const T& value, int start, int end, Comparer comparer = {}) {
    return LowerBound(list, value, start, end,
                      [&](const auto& element, const T&) { return comparer(element, value) > 0 ? 1 : -1; });
}

template <class List, class T, class Comparer = std::compare_three_way>
int LowerBound(const List& list, const T& value, Comparer comparer = {}) {
    return LowerBound(list, value, 0, static_cast<int>(std::size(list)), comparer);
}

template <class List, class T, class Comparer = std::compare_three_way>
int UpperBound(const List& list, const T& value, Comparer comparer = {}) {
    return UpperBound(list, value, 0, static_cast<int>(std::size(list)), comparer);
}

/// A line for each element, as in "i=0 a".
template <class Sequence>
std::string ToString(const Sequence& sequence) {
    std::string text;
    int index = 0;
    for (const auto& element : sequence) text += fmt::format("i={} {}\n", index++, element);
    return text;
}

}  // namespace volleyn::ArrayUtil
