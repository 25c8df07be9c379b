#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

/// A few coins that fly one after the other from a reward to the counter of gold.
class CoinFlight {
public:
    /// Ends once the last coin has landed.
    Routine Play();
    /// Clears away the coins of a flight that was cut short.
    void Hide();

    /// The template of one coin.
    Ref<GameObject> cloneGold;
    Ref<GameObject> startPos;
    Ref<GameObject> targetPos;

private:
    std::vector<Ref<GameObject>> goldImageList;
};

}  // namespace volleyn
