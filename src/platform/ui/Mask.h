#pragma once

#include "platform/ui/Element.h"

namespace volleyn {

/// Cuts its object and all below it to the object's rectangle, for the eye and for the pointer.
class Mask : public Element {
public:
    void Influence(Inherited& inherited) const override;
};

}  // namespace volleyn
