/*
 * Fills the settings in one pass from a JSON resource, so the caller gets a finished value or an
 * exception. The server text serves twice: its ending decides whether records are encrypted, and
 * it begins the path for posting.
 */
#include "sdk/core/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"
#include "sdk/core/Json.h"

namespace volleyn::GameSdk {

Settings Settings::Load() {
    const auto resource = Resources::Find<TextAsset>("config");
    if (!resource) throw std::runtime_error("Cannot load GameSDK/Resources/config.json");
    const Json config = JsonUtil::Parse(resource->text);
    const auto text = [&](const char* key) { return TextOf(config, key); };
    // Designated initialisers must follow the order in which Settings declares its members, so a
    // new member needs the same place in both. For the path, server "s/e", project "p" and token
    // "t" give "s/e/p/t/", ready for the time to be appended.
    return {
        .mServer = text("server"),
        .mServerPath = fmt::format("{}/{}/{}/", text("server"), text("project"), text("token")),
        .mDesKey = text("key"),
        .mPostDataTimeoutSeconds = IntOf(config, "postTimeout"),
        .mMultipleDataLimit = IntOf(config, "multipleDataLimit"),
        .mShowGameSdkUnencryptedData = BoolOf(config, "showGameSdkUnencryptedData"),
        .mAndroidLibraryRoot = text("androidLibraryRoot"),
        .mSdkPackageName = text("androidSdkPackageName"),
        .mGoogleAdIdTimeoutSeconds = IntOf(config, "googleAdIdTimeout"),
        .mAppsflyerDevKey = text("appsflyerDevKey"),
        .mAppsFlyerDebug = BoolOf(config, "appsflyerDebug"),
        .abTest = {.server = text("abtestServer"),
                   .sid = text("abtestSid"),
                   .cid = text("abtestCid"),
                   .prodKey = text("abtestProdKey"),
                   .accessKey = text("abtestAccessKey"),
                   .desKey = text("abtestDesKey")},
    };
}

}  // namespace volleyn::GameSdk
