#pragma once

#include "platform/scene/GameObject.h"
#include "screens/settings/BindButton.h"

namespace volleyn {

/// Says what the cash balance is, and is not.
class RulesPanel : public Component {
public:
    void OnClosePanel() { Object().SetActive(false); }

    Ref<Button> closeBtn;

private:
    void Start() override {
        BindButton(closeBtn, ButtonSound::Close, [this] { OnClosePanel(); });
    }
};

}  // namespace volleyn
