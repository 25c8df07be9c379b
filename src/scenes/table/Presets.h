#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

/// Makes the templates of the opening layouts.
std::vector<Ref<GameObject>> CreatePresets();

}  // namespace volleyn
