/*
 * Decides whether the player is asked for a grade, keeps the grade that is given and sends the
 * player on to the store. A stored grade above zero stops further prompts.
 */
#include "screens/panels/RatingPanel.h"

#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/app/GlobalConfig.h"
#include "screens/economy/PropCtrl.h"
#include "screens/panels/StarChanging.h"
#include "screens/settings/AudioMgr.h"

namespace volleyn {
namespace {

constexpr std::string_view kGradeKey = "comentgrade";
constexpr int kPromptsPerDay = 2;

}  // namespace

std::string RatingPanel::URL() {
    return GlobalConfig::storeHost() + "/store/apps/details?id=com.brimlock.volleyn.gp";
}

bool RatingPanel::IsShouldShowPanel(int /*idx*/) {
    return Store().GetInt(kGradeKey) <= 0 && PropCtrl::s_RatingShowCount < kPromptsPerDay;
}

void RatingPanel::OnOKClick() {
    AudioMgr::NormalButtonClick();
    if (OnRatingOKBtnClick) OnRatingOKBtnClick(starChanging->Grade);
    Store().SetInt(kGradeKey, starChanging->Grade);
    // Saved before the store page opens, since that takes the player out of the game, which may be
    // ended before coming back.
    Store().Save();
    TheHost().OpenUrl(URL());
    Object().SetActive(false);
}

void RatingPanel::OnCloseClick() {
    if (OnRatingCloseBtnClick) OnRatingCloseBtnClick();
    Object().SetActive(false);
}

}  // namespace volleyn
