#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

/// A demonstration of the merge spin: the model turns over again and again, square to the way from `otherObj`.
class TextBoxObj : public Component {
public:
    Ref<GameObject> otherObj;
    /// Has a MeshRenderer.
    Ref<GameObject> modelObj;

private:
    void Start() override;

    Vec3 SpinAxis() const;
    Routine IRotation(Vec3 axis);
};

}  // namespace volleyn
