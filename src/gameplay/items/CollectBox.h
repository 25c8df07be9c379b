#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// A trigger zone that destroys whatever enters it.
class CollectBox : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace volleyn
