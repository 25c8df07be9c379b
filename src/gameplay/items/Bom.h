#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// For trying out the push of a merge by hand.
class Bom : public Component {
public:
    /// Pushes the boxes away from this object.
    void TestBoom() const;

    int comboBoom = 1;
};

}  // namespace volleyn
