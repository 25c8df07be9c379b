#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Random.h"
#include "support/Harness.h"

namespace volleyn {

/// Plays as a person does: it looks at the table, and then only drags and clicks.
class Player {
public:
    explicit Player(Harness& harness, std::uint64_t seed = 1) : harness(harness), random(seed) {}

    /// Plays until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds);
    /// Clicks what wants clicking, or launches a box that has waited long enough, or lets a frame pass.
    void Act();

    /// One who does not aim launches anywhere.
    bool aims = true;
    /// How long it looks at a new box, in seconds, and by how many degrees it may miss its aim.
    float thinkTime = 1;
    float wobble = 1.5f;
    /// The buttons that it clicks whenever it can, the first before the second.
    std::vector<std::string> buttons{"helpPanel/okBtn", "levelUpPanel/collectBtn", "levelUpPanel/closeBtn"};

    int launches = 0;

private:
    bool ClickSomething();
    Vec2 ChooseDrag();

    Harness& harness;
    Random random;
    int framesLooked = 0;
};

}  // namespace volleyn
