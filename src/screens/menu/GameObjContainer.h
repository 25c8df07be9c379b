#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

/// The parts of a widget, in an order that its builder and its user agree on.
class GameObjContainer : public Component {
public:
    /// Empty for an index outside the list.
    Ref<GameObject> GetGameObj(int idx, std::string_view /*key*/ = {}) const {
        return idx >= 0 && idx < std::ssize(GameObjList) ? GameObjList[idx] : nullptr;
    }

    std::vector<Ref<GameObject>> GameObjList;
};

}  // namespace volleyn
