/*
 * Makes the close button hide mainObj, while this component's own object stays active.
 */
#include "screens/economy/Notice.h"

#include "platform/scene/GameObject.h"
#include "screens/settings/BindButton.h"

namespace volleyn {

void Notice::Start() {
    BindButton(closeBtn, ButtonSound::Close, [this] { mainObj->SetActive(false); });
}

}  // namespace volleyn
