#pragma once

#include <vector>

#include "platform/base/Static.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

/// The words and overlays that flash over a play scene.
class UIEffectCtrl : public Component {
public:
    static inline Static<Ref<UIEffectCtrl>> sInstance;

    /// Cheers a combo of three or more.
    void PlayComboEffect(int count);
    void HideCombEffect();
    void PlayShakeEffect();
    void PlaySpeedUpEffect();

    /// Three words for a good combo, then two for a great one. Each has an Animator with the state "Word".
    std::vector<Ref<GameObject>> comboTextEffectList;
    Ref<GameObject> shakeEffect;
    Ref<GameObject> speedUpEffect;

private:
    void Awake() override;

    void Flash(Ref<GameObject> overlay, std::string_view timer);
};

}  // namespace volleyn
