#pragma once

#include "platform/base/Static.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/economy/Notice.h"

namespace volleyn {

/// Shows any text.
class MessageBox : public Notice {
public:
    static inline Static<Ref<MessageBox>> sInstance;

    /// Does nothing in a scene that has no such pop-up.
    static void ShowMessage(std::string_view content) {
        if (!sInstance) return;
        sInstance->contentText->SetText(content);
        sInstance->mainObj->SetActive(true);
    }

    Ref<Text> contentText;

private:
    void Awake() override { sInstance = this; }
};

}  // namespace volleyn
