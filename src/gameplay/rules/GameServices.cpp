/*
 * Holds the one set of application services, which starts as the silent base and is replaced
 * through Install.
 */
#include "gameplay/rules/GameServices.h"

#include "core/android/VantrelUtil.h"
#include "platform/base/Static.h"

namespace volleyn {
namespace {

Static<std::unique_ptr<GameServices>> installed{[] { return std::make_unique<GameServices>(); }};

}  // namespace

void GameServices::Install(std::unique_ptr<GameServices> services) {
    // The former object goes away, so keep no reference from Services() across this.
    installed = std::move(services);
}

void GameServices::Vibrate(int milliseconds) const {
    if (IsVibrateOpen()) VantrelUtil::Vibrator(milliseconds);
}

GameServices& Services() {
    return *installed.Value();
}

}  // namespace volleyn
