/*
 * Holds the names shared by the code that writes a value and the code that reads it back, both in
 * the device's store and in the records sent out. The texts of the stored keys outlive an update
 * of the game: changing one makes existing installs look as if that value had never been saved.
 * The field texts are what the server receives.
 */
#pragma once

/// The SDK's stored keys, and the words of its conversation with the statistics server.
namespace volleyn::GameSdk::Key {

// Stored keys.
inline constexpr char PrefCurrentAppVersionCode[] = "current_app_version_code";
inline constexpr char PrefLastAppVersionCode[] = "last_app_version_code";
// Written once and then kept, because IsUpgradeUser judges an install by it.
inline constexpr char PrefFirstAppVersionCode[] = "first_app_version_code";
// Text in the form 2026-03-10, in local time.
inline constexpr char PrefInstallDate[] = "install_date";
inline constexpr char PrefInstallDays[] = "install_days";
// Raised by AddUserOpenCount and set back to 0 by ResetUserOpenCount.
inline constexpr char PrefUserOpenCount[] = "user_open_count_since_last_upload";
inline constexpr char PrefLastUploadProtocol19Time[] = "last_upload_protocol19_time";
inline constexpr char PrefLastUploadProtocol104Time[] = "last_upload_protocol104_time";
// The value 1 means that the record is due; it goes back to 0 after the record has been handed
// over.
inline constexpr char PrefNeedUpload45[] = "need_upload_45";
inline constexpr char PrefAppsFlyerData[] = "appsflyer_data";
// The number of the last payload that was given a line, not the length of the queue.
inline constexpr char PrefScheduledCount[] = "game_sdk_scheduled_count";
// Lines numbered up to this are skipped when the queue file is read back.
inline constexpr char PrefPostedCount[] = "game_sdk_posted_count";
// The retention record needs this and the next two to be non-empty.
inline constexpr char Protocol104Sid[] = "protocol104_sid";
inline constexpr char Protocol104FilterId[] = "protocol104_filterId";
inline constexpr char Protocol104AbtestId[] = "protocol104_abtestId";

// Values.
inline constexpr char AdIdUnavailable[] = "unavailable";
// The member of the server's reply that must equal the success word before a payload leaves the
// queue.
inline constexpr char ResponseResult[] = "sc";
inline constexpr char ResponseResultSuccess[] = "SUCCESS";

// Media sources.
inline constexpr char PublisherIdGoogle[] = "googleadwords_int";
inline constexpr char PublisherIdGoogle2[] = "adwords";
inline constexpr char PublisherIdFacebook[] = "Facebook Ads";

// Fields that the records share.
inline constexpr char LogSerial[] = "pn";
inline constexpr char DateTime[] = "ct";
inline constexpr char PackageName[] = "pi";
inline constexpr char UserId[] = "ui";
inline constexpr char AdId[] = "ai";
inline constexpr char AbTestId[] = "at";
inline constexpr char OsVersion[] = "os";
inline constexpr char Rom[] = "rm";
inline constexpr char PhoneModel[] = "md";
inline constexpr char PhoneOrTablet[] = "mp";
inline constexpr char Country[] = "sm";
inline constexpr char Language[] = "la";
inline constexpr char VersionCode[] = "vc";
inline constexpr char VersionName[] = "vn";
inline constexpr char UserOpenCount[] = "uo";
inline constexpr char Channel[] = "ch";

// Fields of the attribution record.
inline constexpr char UtmSource[] = "ga";
inline constexpr char Agency[] = "aa";
inline constexpr char Referer[] = "re";
inline constexpr char AppsFlyerData[] = "af";

// Fields of the operation records.
inline constexpr char OpCode[] = "op";
inline constexpr char StatisticsObject[] = "oj";
inline constexpr char Position[] = "ac";
inline constexpr char Entrance[] = "et";
inline constexpr char OpResult[] = "sr";
inline constexpr char Tab[] = "tb";
inline constexpr char Mark[] = "mk";
inline constexpr char RelevanceObject[] = "ob";

// Fields of the advert record.
inline constexpr char AdIdFor105Protocol[] = "ap";
inline constexpr char AdId2For105Protocol[] = "ad";
inline constexpr char StatisticsEvent[] = "se";
// Shares its text with OpResult, so one record cannot carry both as separate fields.
inline constexpr char EventResult[] = "sr";
inline constexpr char AdSource[] = "sa";
inline constexpr char ThirdPartyId[] = "pt";

}  // namespace volleyn::GameSdk::Key
