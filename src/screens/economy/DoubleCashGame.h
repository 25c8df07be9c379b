#pragma once

#include <vector>

#include "screens/minigames/CardStrip.h"

namespace volleyn {

class Button;
class GetCashPanel;

/// The card roll of the gift view. It is only for show: the gift stays what it is.
class DoubleCashGame : public Component {
public:
    DoubleCashGame();

    void ResetGame();
    /// From the start, also when a roll is under way.
    void StartRoll();
    /// How far the strip rolls to stop on this card.
    float GetResultDistace(int resultID) const;

    void ShowThanksBtn();
    void OnWatchAd();
    void OnWatchAdSuccess();
    void OnThanks();

    CardStrip strip;
    std::vector<Asset<Sprite>> cardSprList;
    /// The card that the roll stops on.
    int testResultID = 0;
    float gameTime = 4;
    /// The times that the faces go by before that.
    int circleCount = 6;

    Ref<Button> adBtn;
    Ref<Button> thanksBtn;
    Ref<GetCashPanel> parentPanel;

private:
    void Start() override;

    Routine IRollUpdate() { return strip.Roll(GetResultDistace(testResultID), gameTime); }

    RoutineHandle roll;
    bool forceHideBtn = false;
};

}  // namespace volleyn
