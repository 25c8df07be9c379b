#pragma once

#include <any>

#include "platform/scene/Component.h"

namespace volleyn {

/// A number and a value that travel with an object, such as the row that a button stands for.
class TagData : public Component {
public:
    int data = 0;
    std::any obj;
};

}  // namespace volleyn
