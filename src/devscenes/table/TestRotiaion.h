#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

/// Sends its body up the table, and flips the model again and again, square to the way from `target`.
class TestRotiaion : public Component {
public:
    /// The horizontal direction to the right of `vec`.
    static Vec3 GetFaVector(Vec3 vec);

    void StartRotation(Vec3 faVec, Vec3 /*initSpeed*/) { StartRoutine(IRotation(faVec)); }

    Ref<GameObject> modelObj;
    Ref<GameObject> target;

private:
    void Start() override;

    Routine IRotation(Vec3 directV);
};

}  // namespace volleyn
