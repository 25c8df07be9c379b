#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "support/ScriptedServices.h"

namespace volleyn {

/// A host that records what it is asked and answers as a test has told it to. As a desktop it gives the desktop's
/// answers to everything else; as a phone, an empty one.
class ScriptedHost : public Host {
public:
    using Script = std::function<HostValue(const HostArguments&)>;

    struct Request {
        std::string target;
        std::string member;
        HostArguments arguments;

        friend bool operator==(const Request&, const Request&) = default;
    };

    ScriptedHost() : Host(Device{}) {}

    /// Scripts the method or field of this name, whatever its class.
    void On(const std::string& member, Script script) { scripts[member] = std::move(script); }
    void Answer(const std::string& member, HostValue answer);
    void Refuse(const std::string& member);

    std::vector<Request> RequestsFor(std::string_view member) const;

    RemoteConfigService& RemoteConfig() override { return remoteConfig; }
    AttributionService& Attribution() override { return attribution; }
    MediationService& Mediation() override { return mediation; }

    std::vector<Request> requests;
    std::vector<std::string> openedUrls;
    ScriptedRemoteConfig remoteConfig;
    ScriptedAttribution attribution;
    ScriptedMediation mediation;

private:
    HostValue Invoke(const HostObject& target, std::string_view method, const HostArguments& arguments) override;
    HostValue ReadField(const HostObject& target, std::string_view field) override { return Invoke(target, field, {}); }
    void OpenBrowser(const std::string& url) override { openedUrls.push_back(url); }

    std::map<std::string, Script, std::less<>> scripts;
};

}  // namespace volleyn
