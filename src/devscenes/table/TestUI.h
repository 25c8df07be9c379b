#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

class Bom;
class Button;

/// A panel of cheats for a play scene.
class TestUI : public Component {
public:
    void OnSwitch() { btnRoot->SetActive(!btnRoot->IsActiveSelf()); }
    static void OnClickOk();
    static void OnUpdateBox();
    static void OnAddExp();
    /// Makes the waiting box one that the others do not take for a box.
    static void OnAddCash();
    static void OnBoom();
    static void OnSpeedUp();
    static void OnShake();
    static void OnTuizi();
    static void OnUseSkyDrop();
    static void OnUseBlack();
    /// Casts a ray down from `cube`.
    void Ray() const;

    Ref<Button> switchBtn;
    Ref<Button> okBtn;
    Ref<Button> testBtn1;
    Ref<Button> addexp;
    Ref<Button> addCash;
    Ref<Button> boomTestBtn;
    Ref<Button> shakeBtn;
    Ref<Button> tuiziBtn;
    Ref<Button> speedBtn;
    Ref<Button> blackBtn;
    Ref<Button> skyDropBtn;
    /// Holds all the buttons but the switch.
    Ref<GameObject> btnRoot;
    Ref<Bom> bomTest;
    Ref<GameObject> cube;

private:
    void Start() override;
};

}  // namespace volleyn
