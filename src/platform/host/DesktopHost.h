#pragma once

#include "platform/host/Host.h"
#include "platform/host/LocalServices.h"

namespace volleyn {

/// The host of a game that runs on a computer.
class DesktopHost : public Host {
public:
    DesktopHost() : Host(Device::Detect()) {}

    RemoteConfigService& RemoteConfig() override { return remoteConfig; }
    AttributionService& Attribution() override { return attribution; }
    MediationService& Mediation() override { return mediation; }

private:
    HostValue Invoke(const HostObject& target, std::string_view method, const HostArguments&) override;
    HostValue ReadField(const HostObject& target, std::string_view field) override;
    void OpenBrowser(const std::string& url) override;

    // Held by value, so the references handed out above are good only while this host lives.
    LocalRemoteConfig remoteConfig;
    LocalAttribution attribution;
    LocalMediation mediation;
};

}  // namespace volleyn
