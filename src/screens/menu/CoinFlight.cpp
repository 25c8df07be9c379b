/*
 * Moves the coins one step in each frame, and reuses them in later flights. Both ends are read
 * once, so a flight does not follow a target that moves.
 */
#include "screens/menu/CoinFlight.h"

namespace volleyn {
namespace {

constexpr int goldAmount = 3;
constexpr int nextCoinFrame = 5;
constexpr int kFlightFrames = 30;
/// The last coin is hidden in the frame after it lands.
constexpr int kLastFrame = (goldAmount - 1) * nextCoinFrame + kFlightFrames + 1;

}  // namespace

Routine CoinFlight::Play() {
    while (std::ssize(goldImageList) < goldAmount) goldImageList.push_back(Instantiate(*cloneGold, startPos.Get()));
    const Vec3 start = startPos->Position();
    const Vec3 target = targetPos->Position();

    for (int frame = 0; frame <= kLastFrame; ++frame) {
        for (int i = 0; i < goldAmount; ++i) {
            // Coin 1 starts in frame 5, so in frame 20 it has flown 15 of 30 frames and is half
            // way. Coin 2 lands in frame 40, and frame 41 hides it.
            const int flown = frame - i * nextCoinFrame;
            goldImageList[i]->SetActive(flown >= 0 && flown <= kFlightFrames);
            goldImageList[i]->SetPosition(Lerp(start, target, static_cast<float>(flown) / kFlightFrames));
        }
        co_await NextFrame{};
    }
}

void CoinFlight::Hide() {
    for (const Ref<GameObject>& coin : goldImageList) coin->SetActive(false);
}

}  // namespace volleyn
