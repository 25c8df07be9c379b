/*
 * Replays the stored inputs of each fuzz target through one Bench per target, so that state left
 * by one file meets the next.
 */
#include <set>

#include <gtest/gtest.h>

#include "fuzz/targets/Target.h"
#include "support/Fixtures.h"

namespace volleyn::Fuzz {
namespace {

namespace fs = std::filesystem;

TEST(Fuzzing, EveryTargetTakesItsSeedsAndWhatOnceBrokeIt) {
    for (const Target& target : AllTargets()) {
        // The set sorts the paths, as a directory is listed in no particular order.
        const std::set<fs::path> inputs(fs::directory_iterator(FixturePath("fuzz") / target.name), {});
        EXPECT_FALSE(inputs.empty()) << target.name;
        Bench bench(target);
        for (const fs::path& input : inputs) EXPECT_NO_THROW(bench.Feed(ReadFile(input).value())) << input;
    }
}

}  // namespace
}  // namespace volleyn::Fuzz
