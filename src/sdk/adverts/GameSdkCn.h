#pragma once

#include <string>

#include "platform/host/Host.h"
#include "sdk/adverts/AdPresenter.h"

/// The bridge to the adverts and statistics of the Android host.
namespace volleyn::GameSdkCn {

/// Each request answers whether the host took it; one that it declined has failed. Off Android there is nothing to
/// show, and it succeeds at once.
class AdsManager : public AdPresenter {
public:
    static AdsManager& Instance();

    bool ShowInterAd(const Action& success, const Action& fail = {});
    bool ShowRewardAd(const Action& success, const Action& fail = {});

private:
    void Awake() override;
    bool Ask(const char* method);
};

namespace GameSdk {

HostObject GetActivity();
void Upload103Statistic(const std::string& operationCode, const std::string& statisticsObject = {},
                        const std::string& tab = {}, const std::string& entrance = {});

}  // namespace GameSdk
}  // namespace volleyn::GameSdkCn
