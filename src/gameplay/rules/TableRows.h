#pragma once

namespace volleyn {

/// The cash gift for balances up to `curCash`.
struct CCashHelp {
    int id;
    float curCash;
    float minValue;
    float maxValue;
};

/// A segment of the prize wheel.
struct CFreeStepWeight {
    int id;
    int weight;
    int stepAmount;
};

/// A multiplier for the cash gift, good for `amount` uses.
struct CDoubleHelp {
    int id;
    int amount;
    int weight;
    int money;
    int rate;

    int GetCanUseAmount() const;
    static void UseCount(int doubleID);
};

/// A box level.
struct CDegreeData {
    int id;
    int colorType;
    int score;
};

/// A user level.
struct CLevelData {
    int lv;
    int exp;
    int cashStep;
};

}  // namespace volleyn
