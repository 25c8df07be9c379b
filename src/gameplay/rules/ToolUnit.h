#pragma once

#include <iterator>
#include <span>
#include <string>
#include <utility>

#include "platform/math/Random.h"

namespace volleyn::ToolUnit {

/// An index drawn in proportion to its weight; 0 when nothing has any.
int GetRandomIndex(std::span<const int> probabilities);
/// The same among the first `lengthLimit` weights, or all of them when that is not positive.
int RandomIndex(std::span<const int> probabilities, int lengthLimit);

/// Shuffles `count` elements from `start` on, or all from there when `count` is negative.
template <class List>
void RandomShuffle(List& array, int start = 0, int count = -1) {
    const int end = count < 0 ? static_cast<int>(std::size(array)) : start + count;
    for (int last = end - 1; last > start; --last) std::swap(array[last], array[Rng().Int(start, last)]);
}

/// Throws for an empty list.
template <class List>
auto GetRandomInList(const List& array) {
    return array.at(Rng().Below(static_cast<int>(array.size())));
}

/// "59:59", and from an hour on "01:00:00".
std::string GetLeftTimeStr(int restSecond);

}  // namespace volleyn::ToolUnit
