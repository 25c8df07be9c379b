#pragma once

#include "platform/host/Host.h"

namespace volleyn {

/// The host of a game that runs on a computer.
class DesktopHost : public Host {
public:
    DesktopHost() : Host(Device::Detect()) {}

private:
    HostValue Invoke(const HostObject& target, std::string_view method, const HostArguments&) override;
    HostValue ReadField(const HostObject& target, std::string_view field) override;
    void OpenBrowser(const std::string& url) override;
};

}  // namespace volleyn
