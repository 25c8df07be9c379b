#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace volleyn::GameSdk {

/// Hears the messages of the attribution service. Only the conversion data matters; the rest is logged.
class AppsFlyerTrackerCallbacks : public Component {
public:
    static void didReceiveConversionData(const std::string& conversionData);

private:
    void Awake() override;
    void Start() override;

    static void printCallback(std::string_view text);
};

}  // namespace volleyn::GameSdk
