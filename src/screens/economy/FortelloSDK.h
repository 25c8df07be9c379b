#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace volleyn {

/// Stands for the outside cash-reward service, which this game never contacts.
class FortelloSDK : public Component {
public:
    struct RewardInCustomEvent {
        static constexpr int RewardTypeCash = 4;
        static constexpr int RewardTypeCoin = 5;

        int RewardType = 0;
        std::string RewardContent;
    };

    /// The reward may be null.
    using FinishAction = std::function<void(bool success, const RewardInCustomEvent* reward)>;

    /// Made at first use, on an object that is kept across scene loads.
    static FortelloSDK& Instance();
};

}  // namespace volleyn
