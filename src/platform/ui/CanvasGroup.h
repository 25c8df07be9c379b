#pragma once

#include "platform/ui/Element.h"

namespace volleyn {

/// Fades or disarms its object and all below it.
class CanvasGroup : public Element {
public:
    void Influence(Inherited& inherited) const override {
        inherited.alpha *= Clamp01(alpha);
        inherited.interactable &= interactable;
        inherited.blocksRaycasts &= blocksRaycasts;
    }

    float alpha = 1;
    /// Off: buttons still stop the pointer, but do not answer.
    bool interactable = true;
    /// Off: the pointer passes through.
    bool blocksRaycasts = true;
};

}  // namespace volleyn
