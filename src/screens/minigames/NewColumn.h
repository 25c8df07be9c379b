#pragma once

#include "screens/minigames/CardStrip.h"

namespace volleyn {

/// One reel of the slot machine.
class NewColumn : public Component {
public:
    void ResetGame();
    void SetResult(int index) { resultIconIndex = index; }
    void Spin() { StartRoutine(IRollUpdate()); }
    /// How far the strip rolls to stop on that icon.
    float GetResultDistace(int resultID) const;

    /// From 0, left to right. Each reel rolls further and longer than the one before.
    int id = 0;
    CardStrip strip{kUp, -500};
    /// Of the middle reel, in seconds.
    float gameTime = 4;
    int circleCount = 4;

private:
    void Start() override { ResetGame(); }
    Routine IRollUpdate();

    int resultIconIndex = 0;
};

}  // namespace volleyn
