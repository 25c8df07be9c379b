#pragma once

#include <string>

namespace volleyn::GameSdk {

/// The resource "config". A missing key reads as an empty text, 0 or false.
struct Settings {
    /// Throws when the resource is missing.
    static Settings Load();

    bool EncryptsRecords() const { return mServer.ends_with("/e"); }

    std::string mServer;
    /// A record is posted to this, followed by the time.
    std::string mServerPath;
    std::string mDesKey;
    int mPostDataTimeoutSeconds = 0;
    int mMultipleDataLimit = 0;
    bool mShowGameSdkUnencryptedData = false;

    std::string mAndroidLibraryRoot;
    /// Unless empty, it replaces the package name that the device reports.
    std::string mSdkPackageName;
    int mGoogleAdIdTimeoutSeconds = 0;

    std::string mAppsflyerDevKey;
    bool mAppsFlyerDebug = false;

    struct AbTest {
        std::string server;
        std::string sid;
        std::string cid;
        std::string prodKey;
        /// Signs the request.
        std::string accessKey;
        /// Decrypts the reply.
        std::string desKey;
    } abTest;
};

}  // namespace volleyn::GameSdk
