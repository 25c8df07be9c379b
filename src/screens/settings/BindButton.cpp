/*
 * Joins a button to its action and, unless the sound is None, to an AudioMgr click sound; the
 * order of adding sets the order of running.
 */
#include "screens/settings/BindButton.h"

#include "screens/settings/AudioMgr.h"

namespace volleyn {

void BindButton(Ref<Button> button, ButtonSound sound, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
    if (sound == ButtonSound::Click) button->onClick.AddListener(AudioMgr::NormalButtonClick);
    if (sound == ButtonSound::Close) button->onClick.AddListener(AudioMgr::CloseButtonClick);
}

}  // namespace volleyn
