#pragma once

#include <string>
#include <string_view>

#include "core/util/Deployment.h"

/// The application's constants. Each Setting belongs to the deployment.
namespace volleyn::GlobalConfig {

inline constexpr bool IS_EDITOR = false;
inline constexpr bool IS_RELEASE = false;
inline constexpr bool IS_IPHONE = false;
inline constexpr bool IS_Force_Money_User = true;
inline constexpr bool IS_OPEN_MY_LOG = true;
inline constexpr bool IS_OPEN_MAIN_LOG = true;

// The analytics service: its channels, and the protocol ids of its records.
inline constexpr int CID = 550;
inline constexpr int DATA_CHANNEL = 542;
inline constexpr int ID_105 = 616;
inline constexpr int ID_45 = 2390;
inline constexpr int ID_101 = 2391;
inline constexpr int ID_103 = 2392;

inline constexpr std::string_view packName = "com.brimlock.volleyn.cn";
inline constexpr std::string_view testPackName = "com.brimlock.volleyn.cn.test";

/// Reads its key of the deployment's settings when it is called.
struct Setting {
    std::string_view key;

    std::string operator()() const { return Deployment::Setting(key); }
};

inline constexpr Setting gameName{"gameName"};
inline constexpr Setting policyLink{"policyLink"};
inline constexpr Setting termsUseLink{"termsUseLink"};
inline constexpr Setting contactEmail{"contactEmail"};
inline constexpr Setting storeHost{"storeHost"};
inline constexpr Setting APP_ID{"APP_ID"};
inline constexpr Setting PRO_KEY{"PRO_KEY"};
inline constexpr Setting ACCESS_KEY{"ACCESS_KEY"};
inline constexpr Setting FORTELLO_KEY{"FORTELLO_KEY"};
inline constexpr Setting FORTELLO_SECRET{"FORTELLO_SECRET"};

}  // namespace volleyn::GlobalConfig
