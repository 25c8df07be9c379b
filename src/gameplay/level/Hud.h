#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// What the table tells the interface above it. This base shows nothing.
class Hud : public Component {
public:
    virtual void UpdateUser() {}
    virtual void UpdateScore() {}
    virtual void UpdateStepText() {}
    /// How full the table is. At 1 the interface ends the game.
    virtual void UpdateFailProgress(float /*failProgress*/) {}

    virtual void OpenDropLine() {}
    virtual void CloseDropLine() {}
    /// The aim line starts at the screen point `tip`; `colorType` indexes NormalResCtrl::powerColorList2.
    virtual void DrawDropLine(Vec2 /*tip*/, int /*colorType*/, Quat /*rotation*/) {}
    virtual void HideItemBtns() {}
    virtual void ShowItemBtns() {}

    virtual void ShowHoleLight() {}
    virtual void CloseHoleLight() {}
    virtual void CloseWarningLine() {}
    virtual void ShowWarningLine2() {}
    virtual void CloseWarningLine2() {}

    virtual void StartCheckDrop() {}
    virtual void ShowItemFlyPlane() {}

    virtual void ShowLevelUpPanel() {}
    virtual void ShowFreeMovePanel() {}
    virtual void ShowGameWinPanel() {}
    virtual void ShowFailedPanel(int /*score*/) {}

protected:
    /// Makes this the answer of TheHud for as long as it lives.
    void BecomeTheHud();
};

/// The interface of the current scene, or the blank one when it has none.
Hud& TheHud();

}  // namespace volleyn
