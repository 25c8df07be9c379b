#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// A trigger zone that speeds up the boxes that cross it.
class AddSpeedBox : public Component {
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace volleyn
