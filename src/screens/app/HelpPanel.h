#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Button;

/// The notice of the first run, which shows until it is confirmed.
class HelpPanel : public Component {
public:
    static bool IsConfirmed();

    void OnOk();

    Ref<Button> exitBtn;
    Ref<Button> okBtn;
    /// The terms of use.
    Ref<Button> link1Btn;
    /// The privacy policy.
    Ref<Button> link2Btn;

private:
    void Start() override;
};

}  // namespace volleyn
