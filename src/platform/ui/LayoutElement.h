#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Measurable.h"

namespace volleyn {

/// Asks a layout group for room outright, whatever else is on the object.
class LayoutElement : public Component {
public:
    LayoutSizes width;
    LayoutSizes height;
};

}  // namespace volleyn
