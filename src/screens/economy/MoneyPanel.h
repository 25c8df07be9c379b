#pragma once

#include <string>
#include <vector>

#include "platform/base/Static.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace volleyn {

class Button;
class Text;

/// The money bar: the wallet's two counters, and the effects that fly into them.
class MoneyPanel : public Component {
public:
    /// The type of the effects that fly to the coins. Every other type flies to the cash.
    static constexpr int kCoinEffect = 2;

    static inline Static<Ref<MoneyPanel>> s_Instance;
    /// Flights in progress.
    static inline Static<int> effectObjCount;

    /// "25", "2.50" or, above ten thousand, "25.50k".
    static std::string GetMoneyStr(float gold);
    /// The same behind the currency's sign.
    static std::string GetCashStr(float dollars);

    /// Makes this bar the wallet's listener and refreshes it.
    void ResetMoneyPanel();
    void UpdateGoldInfo();
    void UpdateUserType();
    void UpdateValue(bool success);
    void HideSelf();
    void ShowSelf() { UpdateUserType(); }

    void FlyEffect(int type, float delay);
    /// Does nothing while twenty flights are in progress.
    void FlyEffect(Vec3 start, int type, float delay);

    Ref<Text> coinText;
    Ref<Text> cashText;
    Ref<Button> coinBtn;
    Ref<Button> cashBtn;
    // The templates of the coin effect and of the cash effect.
    Ref<GameObject> flyCloneEffect;
    Ref<GameObject> flyCloneEffect2;
    Ref<GameObject> coinBtnPos;
    Ref<GameObject> cashBtnPos;
    Ref<GameObject> startTrans;

private:
    void Start() override;

    /// An idle effect of the type, or null when its pool is full and busy.
    GameObject* GetEffect(int type);
    Routine MoveToPosition(Vec3 target, float delay, Ref<GameObject> effect);

    std::vector<Ref<GameObject>> cachePool1;
    std::vector<Ref<GameObject>> cachePool2;
};

}  // namespace volleyn
