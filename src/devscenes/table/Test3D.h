#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

class Button;

/// Holds one random box after another in the air, to be moved sideways and dropped.
class Test3D : public Component {
public:
    void LeftMove() { Move(-kRight); }
    void RightMove() { Move(kRight); }
    void DropBall();
    void NextBox() { curObj = nullptr; }

    /// Templates that have a Rigidbody.
    std::vector<Ref<GameObject>> boxList;
    Ref<GameObject> startPos;
    Ref<GameObject> boxRoot;
    Ref<Button> leftBtn;
    Ref<Button> rightBtn;
    Ref<Button> dropBtn;
    Ref<GameObject> curObj;

private:
    void Start() override;
    void Update() override;

    void Move(Vec3 direction);
};

}  // namespace volleyn
