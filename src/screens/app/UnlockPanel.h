#pragma once

#include "screens/app/LoginPanel.h"
#include "screens/settings/BindButton.h"

namespace volleyn {

/// Announces the space mode, and leads into it.
class UnlockPanel : public Component {
public:
    static void OnClickOk() { LoginPanel::OnOpenSpaceGame(); }

    Ref<Button> okBtn;

private:
    void Start() override { BindButton(okBtn, ButtonSound::Click, OnClickOk); }
};

}  // namespace volleyn
