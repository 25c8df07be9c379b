#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace volleyn {

class Button;

/// A switch that shows one of two objects.
class ToggleButton : public Component {
public:
    bool IsSelected() const { return isSelected; }
    /// Does not call back.
    void SetSelected(bool value);
    /// Hears of each tap, after the state has changed.
    void SetCallBack(std::function<void()> action) { ClickCallBack = std::move(action); }

    Ref<Button> clickBtn;
    Ref<GameObject> selObj;
    Ref<GameObject> unSelObj;

private:
    void Start() override;
    void OnClickToggle();

    bool isSelected = false;
    std::function<void()> ClickCallBack;
};

}  // namespace volleyn
