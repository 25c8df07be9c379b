#pragma once

/// The identifiers of the advert accounts. These belong to no account: a publisher puts its own here.
namespace volleyn::AdsHelper {

inline constexpr char AD_APPLOVIN_SDK_KEY[] =
    "placeholder-00000000000000000000000000000000000000000000000000000000000000000000000000";

inline constexpr char ADMOB_APP_ID[] = "0000000000000000~0000000000";
inline constexpr char ADMOB_BANNER_ID[] = "0000000000000000/0000000001";
inline constexpr char ADMOB_INTERSTITIAL_ID[] = "0000000000000000/0000000002";
inline constexpr auto& ADMOB_BACK_UP_INTERSTITIAL_ID = ADMOB_INTERSTITIAL_ID;
inline constexpr auto& ADMOB_STATIC_INTERSTITIAL_ID = ADMOB_INTERSTITIAL_ID;
inline constexpr char ADMOB_REWARDVIDEO_ID[] = "0000000000000000/0000000003";
inline constexpr char ADMOB_NATIVE_ADS_ID[] = "0000000000000000/0000000004";

inline constexpr char FB_NATIVE_ADS_ID[] = "YOUR_PLACEMENT_ID";
inline constexpr char FB_APP_ID[] = "000000000000000";

}  // namespace volleyn::AdsHelper
