#pragma once

#include <string>

namespace volleyn {

/// Finds out which campaign, if any, led to this install. It answers with host messages to the receiver, which is
/// the name of an object.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetDebug(bool isOn) = 0;
    virtual void SetAppId(const std::string& id) = 0;
    virtual void Start(const std::string& developerKey, const std::string& receiver) = 0;
    virtual void RequestConversionData(const std::string& receiver) = 0;
};

}  // namespace volleyn
