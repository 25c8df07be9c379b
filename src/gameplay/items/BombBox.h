#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

/// The bomb. It lies on the table until a box touches it, and goes off a moment later.
class BombBox : public Component {
public:
    bool IsLit() const { return isBombed; }

    /// The model, and the collider with it.
    Ref<GameObject> mainObj;
    Ref<GameObject> bombEffect;
    float bombTime = 1;

private:
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    void Bomb();

    bool bPlaySound = false;
    bool isBombed = false;
};

}  // namespace volleyn
