#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Text;

/// Shows the date and the time of the clock that the player cannot set.
class TestMain : public Component {
public:
    Ref<Text> timeText;

private:
    void Start() override { StartRoutine(IShowTime()); }

    Routine IShowTime();
};

}  // namespace volleyn
