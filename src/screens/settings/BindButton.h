#pragma once

#include <functional>

#include "platform/ui/Button.h"

namespace volleyn {

enum class ButtonSound { None, Click, Close };

/// Has every click run the action and then play the sound.
void BindButton(Ref<Button> button, ButtonSound sound, std::function<void()> action);

}  // namespace volleyn
