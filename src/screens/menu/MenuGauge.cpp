#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "platform/math/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "screens/menu/MainMenu.h"

namespace volleyn {
namespace {

constexpr std::string_view kHadMarkerKey = "first_drop_ball_cd";
constexpr int kFirstCountdown = 60;
constexpr int kLaterCountdown = 80;

constexpr float kGaugeSteps = 30;
constexpr int kFirstMarkerStep = 9;
constexpr int kLastMarkerStep = 12;
// The marker's places for an empty gauge and a full one.
constexpr Vec3 kMarkerFrom{-530, -28, 0};
constexpr Vec3 kMarkerTo{530, -76, 0};

constexpr int kFewestBalls = 16;
constexpr int kMostBalls = 21;

/// Reaches a little past both ends, so that empty and full look it.
float FillAt(float progress) {
    return progress * 1.02f - 0.01f;
}

float ProgressAt(int step) {
    return static_cast<float>(step) / kGaugeSteps;
}

/// Leaving the mark counts too, since a marker is often laid where the gauge already stands.
bool Crosses(float from, float to, float mark) {
    return (from < mark && to >= mark) || (from > mark && to <= mark) || (from == mark && to != mark);
}

}  // namespace

void MainMenu::UpdateFailProgress(float failProgress) {
    if (dropBallPosIndex > 0 && Crosses(lastProgress, failProgress, ProgressAt(dropBallPosIndex))) OpenDropBallEffect();
    lastProgress = failProgress;
    failProgressImage->fillAmount = FillAt(failProgress);
    if (failProgress >= 1) GameCtrl::sInstance->TryOverGame();
}

void MainMenu::StartCheckDrop() {
    dropItemCDTime = Store().GetInt(kHadMarkerKey) != 0 ? kLaterCountdown : kFirstCountdown;
    StartRoutine(ICheckDropBallItem());
}

Routine MainMenu::ICheckDropBallItem() {
    while (dropItemCDTime > 0) {
        --dropItemCDTime;
        co_await Seconds{1};
    }
    CreateDropBallItem();
}

void MainMenu::CreateDropBallItem() {
    Store().SetInt(kHadMarkerKey, 1);
    dropBallPosIndex = Rng().Int(kFirstMarkerStep, kLastMarkerStep);
    dropItemObj->SetLocalPosition(mix(kMarkerFrom, kMarkerTo, FillAt(ProgressAt(dropBallPosIndex))));
    dropItemObj->SetActive(true);
}

void MainMenu::OpenDropBallEffect() {
    dropBallPosIndex = -1;
    dropItemObj->SetActive(false);
    TheLevel().OpenDropBallFromSky(Rng().Int(kFewestBalls, kMostBalls));
}

}  // namespace volleyn
