#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Button;
class ToggleButton;

/// The settings pop-up, and the stored switches behind it.
class SettingPanel : public Component {
public:
    static bool IsSoundOpen();
    static bool IsMusicOpen();
    static bool IsVibrateOpen();

    // Each stores what its toggle shows.
    void OnUpdateSound();
    void OnUpdateMusic();
    void OnUpdateVibrate();

    void OnContactUS() {}
    void OnOpenPrivacyPolicy();
    void OnOpenTermOfUse();
    void OnClosePanel();

    Ref<ToggleButton> soundToggle;
    Ref<ToggleButton> musicToggle;
    Ref<ToggleButton> viToggle;
    Ref<Button> closeBtn;
    Ref<Button> contactBtn;
    Ref<Button> privacyBtn;
    Ref<Button> termsBtn;

private:
    void Start() override;
    void InitToggle();
};

}  // namespace volleyn
