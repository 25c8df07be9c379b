#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

/// Tells whether the table is being watched for a loss. It decides nothing: the fail gauge alone ends a game.
class CheckFail : public Component {
public:
    void OpenCheck() { bCheck = true; }
    void CloseCheck() { bCheck = false; }
    int GetMaxCount() const { return 0; }

    bool bCheck = false;
};

}  // namespace volleyn
