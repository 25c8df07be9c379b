/*
 * Draws indexes by weight and formats countdown times.
 */
#include "gameplay/rules/ToolUnit.h"

#include <numeric>

#include <fmt/core.h>

namespace volleyn::ToolUnit {

int GetRandomIndex(std::span<const int> probabilities) {
    int left = Rng().Below(std::accumulate(probabilities.begin(), probabilities.end(), 0));
    for (int index = 0; index < std::ssize(probabilities); ++index) {
        // With weights 2, 3 and 5, a draw of 4 drops to 2 and then to -1, which gives index 1. An
        // entry of weight 0 cannot turn `left` negative and is passed over.
        left -= probabilities[index];
        if (left < 0) return index;
    }
    return 0;
}

int RandomIndex(std::span<const int> probabilities, int lengthLimit) {
    const bool limited = lengthLimit > 0 && lengthLimit < std::ssize(probabilities);
    return GetRandomIndex(limited ? probabilities.first(lengthLimit) : probabilities);
}

std::string GetLeftTimeStr(int restSecond) {
    const int hours = restSecond / 3600;
    // 3725 seconds give "02:05" here and "01:02:05" in the end.
    const std::string rest = fmt::format("{:02}:{:02}", restSecond % 3600 / 60, restSecond % 60);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

}  // namespace volleyn::ToolUnit
