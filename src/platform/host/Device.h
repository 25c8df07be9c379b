#pragma once

#include <string>

namespace volleyn {

enum class PlatformKind { Desktop, Android };

/// What the device and the installed application say about themselves.
struct Device {
    /// This computer.
    static Device Detect();

    PlatformKind platform = PlatformKind::Desktop;
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    /// Lower-case ISO 639-1.
    std::string language = "en";
    /// Upper-case ISO 3166-1; empty when unknown.
    std::string country;
    float dpi = 96;
    /// Nothing is sent to find this out; a desktop always counts as connected.
    bool isOnline = true;

    std::string applicationId = "com.brimlock.volleyn.cn";
    std::string applicationVersion = Version();

    static std::string Version();
    /// Made at random on first use and kept in the data folder, so it says nothing about the machine.
    static std::string UniqueId();
};

}  // namespace volleyn
