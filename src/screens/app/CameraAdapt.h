#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// Widens the view of its object's Camera on a tall screen, so that the table's sides stay in the picture.
class CameraAdapt : public Component {
public:
    /// Whether this device's screen has a notch.
    static bool IsLiuHai();

private:
    void Awake() override;
};

}  // namespace volleyn
