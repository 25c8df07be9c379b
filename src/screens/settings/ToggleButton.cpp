/*
 * Keeps a two-state switch: a tap flips the state, swaps the object on show and only then calls
 * back, so the listener reads the new value.
 */
#include "screens/settings/ToggleButton.h"

#include "platform/scene/GameObject.h"
#include "screens/settings/BindButton.h"

namespace volleyn {

void ToggleButton::SetSelected(bool value) {
    isSelected = value;
    selObj->SetActive(value);
    unSelObj->SetActive(!value);
}

void ToggleButton::Start() {
    BindButton(clickBtn, ButtonSound::None, [this] { OnClickToggle(); });
}

void ToggleButton::OnClickToggle() {
    SetSelected(!isSelected);
    if (ClickCallBack) ClickCallBack();
}

}  // namespace volleyn
