#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Button;

/// A pop-up that only tells something. It sits on an object that stays active, and shows and hides the one below.
class Notice : public Component {
public:
    Ref<GameObject> mainObj;
    Ref<Button> closeBtn;

protected:
    void Start() override;
};

}  // namespace volleyn
