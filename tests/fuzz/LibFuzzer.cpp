// The entry points of volleyn-fuzz, whose main is libFuzzer's. That leaves options with two dashes to us.

#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "fuzz/targets/Target.h"

namespace {

using namespace volleyn::Fuzz;

const Target* chosen = nullptr;

}  // namespace

/// Without a --target=NAME, lists the names.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const std::string_view argument : std::span(*arguments, *count)) {
        for (const Target& target : AllTargets()) {
            if (argument == fmt::format("--target={}", target.name)) chosen = &target;
        }
    }
    if (chosen) return 0;
    for (const Target& target : AllTargets()) fmt::print("{}\n", target.name);
    std::exit(*count == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bench bench(*chosen);
    bench.Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
