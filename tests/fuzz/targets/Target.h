#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "core/util/Bytes.h"
#include "support/Harness.h"

/// Feeds bytes of any kind to the readers of what is stored or downloaded. A reader may refuse them in the way that it
/// promises. Any other exception is a finding, and so is a fault.
namespace volleyn::Fuzz {

struct Target {
    /// Its folder in tests/fixtures/fuzz has the same name.
    std::string_view name;
    void (*feed)(Harness& harness, ByteView input);
    /// Whether it needs the game's scenes and not an empty one.
    bool playsTheGame = false;
};

std::span<const Target> AllTargets();

/// An application that takes one input after another for one target.
class Bench : Harness {
public:
    explicit Bench(const Target& target);

    /// Throws what it finds.
    void Feed(ByteView input);

private:
    const Target& target;
};

inline void Expect(bool holds, const char* otherwise) {
    if (!holds) throw std::logic_error(otherwise);
}

/// Whether the call throws that refusal.
template <class Refusal, class Call>
bool Refuses(Call call) {
    try {
        call();
        return false;
    } catch (const Refusal&) {
        return true;
    }
}

// In BoardTargets.cpp.
void FeedBoard(Harness& harness, ByteView input);
void FeedTable(Harness& harness, ByteView input);
// In FileTargets.cpp.
void FeedKeys(Harness& harness, ByteView input);
void FeedRingLog(Harness& harness, ByteView input);
void FeedRecords(Harness& harness, ByteView input);
void FeedQueue(Harness& harness, ByteView input);
void FeedManifest(Harness& harness, ByteView input);
void FeedBundle(Harness& harness, ByteView input);
// In InterfaceTargets.cpp.
void FeedAnimation(Harness& harness, ByteView input);
void FeedTags(Harness& harness, ByteView input);

}  // namespace volleyn::Fuzz
