/*
 * Lays out and rolls an endless strip from a fixed set of cloned cards. Reset makes the clones,
 * and MoveTo shifts their root and places each card anew; Roll calls MoveTo once a frame.
 */
#include "screens/minigames/CardStrip.h"

namespace volleyn {
namespace {

constexpr int kCardCount = 3 * CardStrip::kFaces;

}  // namespace

void CardStrip::Reset(std::span<const Asset<Sprite>> faces) {
    cardImage->Object().SetActive(false);
    // Later calls find all 18 cards and add none, so the pictures of the first call stay. The span
    // must hold at least kFaces pictures.
    while (std::ssize(cardImageList) < kCardCount) {
        Image& card = GetCloneImage();
        card.sprite = faces[cardImageList.size() % kFaces];
        cardImageList.push_back(card);
    }
    MoveTo(0);
}

void CardStrip::MoveTo(float distance) {
    cardRoot->SetLocalPosition(-distance * axis);
    ResetCardPosition(distance);
}

Routine CardStrip::Roll(float distance, float seconds) {
    for (int frame = 0, count = FramesIn(seconds); frame < count; ++frame) {
        MoveTo(distance * rollCurves(static_cast<float>(frame) * kFrameTime / seconds));
        co_await NextFrame{};
    }
}

Image& CardStrip::GetCloneImage() const {
    Image& card = Instantiate(*cardImage, cardRoot.Get());
    card.Object().SetActive(true);
    return card;
}

// Worked out afresh from the distance, so that a second roll finds every card back at its start.
void CardStrip::ResetCardPosition(float distance) {
    // With a spacing of 100 the row is 1800 long. At distance 650 and a limit of -500, a card at 0
    // would show at -650, so it moves to 1800 and shows at 1150. A zero length would never end the
    // loop, hence its guard.
    const float length = spaceWidth * kCardCount;
    for (int i = 0; i < std::ssize(cardImageList); ++i) {
        float place = startX + spaceWidth * static_cast<float>(i);
        while (length > 0 && place - distance < wrapBelow) place += length;
        cardImageList[i]->Object().SetLocalPosition(place * axis);
    }
}

}  // namespace volleyn
