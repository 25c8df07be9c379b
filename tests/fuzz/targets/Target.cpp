/*
 * Lists the fuzz targets by name and runs one of them in an application that is launched once and
 * kept for many inputs.
 */
#include "fuzz/targets/Target.h"

#include "scenes/GameScenes.h"

namespace volleyn::Fuzz {
namespace {

constexpr Target kTargets[] = {
    {"board", FeedBoard},         {"table", FeedTable, true}, {"keys", FeedKeys},         {"ring-log", FeedRingLog},
    {"records", FeedRecords},     {"queue", FeedQueue},       {"manifest", FeedManifest}, {"bundle", FeedBundle},
    {"animation", FeedAnimation}, {"tags", FeedTags},
};

}  // namespace

std::span<const Target> AllTargets() {
    return kTargets;
}

Bench::Bench(const Target& target) : target(target) {
    // The scenes must be set before Launch.
    if (target.playsTheGame) options.scenes = GameScenes();
    Launch();
}

void Bench::Feed(ByteView input) {
    target.feed(*this, input);
    // Log and sounds are emptied so that they do not pile up from input to input.
    TakeLog();
    TakeSounds();
    if (const auto faults = TakeFaults(); !faults.empty()) throw std::logic_error(faults.front());
}

}  // namespace volleyn::Fuzz
