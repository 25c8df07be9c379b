/*
 * Keeps the player's switches in the key-value store and ties them to the toggles of the settings
 * pop-up. Start binds the buttons and then loads the stored values into the toggles; from there
 * each tap on a toggle calls back into an update method that writes the new value. Other classes
 * read the switches through the static getters, which need no open panel.
 */
#include "screens/settings/SettingPanel.h"

#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/app/GlobalConfig.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/BindButton.h"
#include "screens/settings/ToggleButton.h"

namespace volleyn {
namespace {

constexpr std::string_view kSoundKey = "Sound_State";
constexpr std::string_view kMusicKey = "Music_State";
constexpr std::string_view kVibrateKey = "Vibrate_State";

bool IsOn(std::string_view key) {
    // A switch that was never stored counts as on; once stored, only 1 is on, and the toggles
    // write 0 or 1.
    return Store().GetInt(key, 1) == 1;
}

}  // namespace

bool SettingPanel::IsSoundOpen() {
    return IsOn(kSoundKey);
}

bool SettingPanel::IsMusicOpen() {
    return IsOn(kMusicKey);
}

bool SettingPanel::IsVibrateOpen() {
    return IsOn(kVibrateKey);
}

void SettingPanel::OnUpdateSound() {
    Store().SetInt(kSoundKey, soundToggle->IsSelected());
    // AudioMgr reads the stored switch only when a sound starts, so sources already playing have
    // to be muted or unmuted here.
    AudioMgr::SetAudio(soundToggle->IsSelected());
}

void SettingPanel::OnUpdateMusic() {
    Store().SetInt(kMusicKey, musicToggle->IsSelected());
}

void SettingPanel::OnUpdateVibrate() {
    Store().SetInt(kVibrateKey, viToggle->IsSelected());
}

void SettingPanel::OnOpenPrivacyPolicy() {
    TheHost().OpenUrl(GlobalConfig::policyLink());
}

void SettingPanel::OnOpenTermOfUse() {
    TheHost().OpenUrl(GlobalConfig::termsUseLink());
}

void SettingPanel::OnClosePanel() {
    Object().SetActive(false);
}

void SettingPanel::Start() {
    BindButton(closeBtn, ButtonSound::Close, [this] { OnClosePanel(); });
    BindButton(contactBtn, ButtonSound::Click, [this] { OnContactUS(); });
    BindButton(privacyBtn, ButtonSound::Click, [this] { OnOpenPrivacyPolicy(); });
    BindButton(termsBtn, ButtonSound::Click, [this] { OnOpenTermOfUse(); });
    InitToggle();
}

void SettingPanel::InitToggle() {
    soundToggle->SetCallBack([this] { OnUpdateSound(); });
    // Setting the state does not call back, so loading the stored value neither writes it again
    // nor touches the audio.
    soundToggle->SetSelected(IsSoundOpen());
    viToggle->SetCallBack([this] { OnUpdateVibrate(); });
    viToggle->SetSelected(IsVibrateOpen());
}

}  // namespace volleyn
