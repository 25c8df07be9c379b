#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"

/// The bridge to the game's own utility class on the phone's side. A failure there throws HostError.
namespace volleyn::VantrelUtil {

inline constexpr char AndroidClassName[] = "com.vantrel.util.Util";

void Vibrator(int milliseconds);

IVec2 GetScreenSize();
IVec2 GetScreenSizeForAdmob();

void sendEmailWithCommonInfo(const std::string& address, const std::string& subject,
                             const std::vector<std::string>& additionalInfos);
void sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                   const std::vector<std::string>& additionalInfos, const std::string& suggestionText,
                                   const std::string& infoText);

}  // namespace volleyn::VantrelUtil
