/*
 * Gives SDK code the activity that the host reports.
 */
#pragma once

#include "platform/host/Host.h"

namespace volleyn::GameSdk::SdkUtils {

inline HostObject GetActivity() {
    return Host::Activity();
}

}  // namespace volleyn::GameSdk::SdkUtils
