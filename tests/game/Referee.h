#pragma once

#include <string>

#include "support/Harness.h"

namespace volleyn {

/// Watches a game for what must never happen, however it is played.
class Referee {
public:
    explicit Referee(Harness& harness) : harness(harness) {}

    /// What is wrong now; empty when nothing is. It also empties the harness's records, which would grow for ever.
    std::string Look();

    /// The seconds of game time that it has watched, across restarts.
    double watched = 0;
    /// The longest that the player has been in game without a waiting box.
    double longestWait = 0;

private:
    void KeepTime();
    std::string LookAtTable();

    Harness& harness;
    double lastClock = 0;
    double lastBoxWaited = 0;
    double lastAllUnderLid = 0;
    double lastPlayable = 0;
};

}  // namespace volleyn
