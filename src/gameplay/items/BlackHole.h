#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// Pulls the boxes towards its object for as long as it is switched on. It never lifts one.
class BlackHole : public Component {
    void Update() override;
};

}  // namespace volleyn
