/*
 * Wires up the first-run notice: ok stores a flag and hides the notice, exit quits, and the links
 * open the two legal pages.
 */
#include "screens/app/HelpPanel.h"

#include "platform/app/Quit.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/app/GlobalConfig.h"
#include "screens/settings/BindButton.h"

namespace volleyn {
namespace {

constexpr std::string_view kConfirmedKey = "show_help_panel";

}  // namespace

bool HelpPanel::IsConfirmed() {
    return Store().GetInt(kConfirmedKey) != 0;
}

void HelpPanel::OnOk() {
    // Stored as well as hidden, so that IsConfirmed still holds at the next launch.
    Store().SetInt(kConfirmedKey, 1);
    Object().SetActive(false);
}

void HelpPanel::Start() {
    BindButton(exitBtn, ButtonSound::None, Quit);
    BindButton(okBtn, ButtonSound::None, [this] { OnOk(); });
    // The address is read from the settings at each tap, not when the button is bound.
    BindButton(link1Btn, ButtonSound::None, [] { TheHost().OpenUrl(GlobalConfig::termsUseLink()); });
    BindButton(link2Btn, ButtonSound::None, [] { TheHost().OpenUrl(GlobalConfig::policyLink()); });
}

}  // namespace volleyn
