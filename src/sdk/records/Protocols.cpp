/*
 * Builds the statistics records and hands them to SchedulePostData. Each begins with its kind and
 * is filled from the manager's base information and, depending on the record, from stored values
 * or the caller's parameters; small helpers append the groups of fields that several records
 * share. The device record is kept between calls, whereas the others are built anew for each call.
 * The place at which a helper is called is therefore part of the record's format.
 */
#include <nlohmann/json.hpp>

#include "core/logging/Log.h"
#include "core/time/TimeUtils.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/core/GameSdkManager.h"

// The server expects the fields of each record in the order in which they stand here.
namespace volleyn::GameSdk {
namespace {

// These numbers go into the record, so they must not be renumbered. They differ from the numbers
// in the method names: Protocol103 sends 4, Protocol104 sends 6 and Protocol105 sends 3.
enum class RecordKind { Device = 1, Attribution = 2, Advert = 3, Operation = 4, AbTest = 6 };

constexpr int kChannel = 1;

// An empty stored id is sent as "1", so the field is never empty.
std::string AbTestId() {
    const std::string id = Store().GetString(Key::Protocol104AbtestId);
    return id.empty() ? "1" : id;
}

void AddIdentity(Record& record, const Json& baseInfo) {
    record[Key::PackageName] = Member(baseInfo, "packageName");
    record[Key::UserId] = Member(baseInfo, "userId");
    record[Key::AdId] = Member(baseInfo, "adId");
}

void AddVersion(Record& record, const Json& baseInfo) {
    record[Key::VersionCode] = Member(baseInfo, "versionCode");
    record[Key::VersionName] = Member(baseInfo, "versionName");
}

Record DeviceRecord(const Json& baseInfo) {
    Record record = {{Key::LogSerial, RecordKind::Device},
                     {Key::AbTestId, AbTestId()},
                     {Key::UserOpenCount, GameSdkManager::GetUserOpenCount()},
                     {Key::Channel, kChannel}};
    AddIdentity(record, baseInfo);
    record[Key::OsVersion] = Member(baseInfo, "osVersion");
    record[Key::Rom] = Member(baseInfo, "rom");
    record[Key::PhoneModel] = Member(baseInfo, "phoneModel");
    record[Key::PhoneOrTablet] = Member(baseInfo, "phoneOrTablet");
    record[Key::Country] = Member(baseInfo, "country");
    record[Key::Language] = Member(baseInfo, "language");
    AddVersion(record, baseInfo);
    return record;
}

/// How the records 103, 104 and 105 begin.
Record EventRecord(RecordKind kind, const Json& baseInfo) {
    // The time is taken when the event is reported, since the posting itself is only scheduled and
    // may happen later.
    Record record = {{Key::LogSerial, kind}, {Key::DateTime, TimeUtils::GetBeijingTime()}};
    AddIdentity(record, baseInfo);
    record[Key::AbTestId] = AbTestId();
    record[Key::Country] = Member(baseInfo, "country");
    AddVersion(record, baseInfo);
    record[Key::Channel] = kChannel;
    return record;
}

// Serves both 103 and 104, which differ only in their kind. Parameters left empty are written too,
// so the set of fields stays the same.
Record OperationRecord(RecordKind kind, const Json& baseInfo, const OperationParams& params) {
    Record record = EventRecord(kind, baseInfo);
    record[Key::OpCode] = params.OpCode;
    record[Key::StatisticsObject] = params.StatisticsObject;
    record[Key::Position] = params.Position;
    record[Key::Entrance] = params.Entrance;
    record[Key::OpResult] = params.OpResult;
    record[Key::Tab] = params.Tab;
    record[Key::Mark] = params.Mark;
    record[Key::RelevanceObject] = params.RelevanceObject;
    return record;
}

}  // namespace

void GameSdkManager::Protocol19() {
    // The first call appends the time as the last field. Later calls find that key and replace its
    // value in place, so the order of the fields holds.
    if (!mData19) mData19 = std::make_unique<Record>(DeviceRecord(BaseInfo()));
    (*mData19)[Key::DateTime] = TimeUtils::GetBeijingTime();
    SchedulePostData(*mData19);
    ResetUserOpenCount();
}

void GameSdkManager::Protocol45(const std::string& conversionData) {
    Json data = JsonUtil::Parse(conversionData);
    Log::I("[Notice] GameSdk Protocol45: isFirstLaunch=", TextOf(data, "is_first_launch"));

    // EventRecord cannot be used here: this record has the channel second, the time after the
    // version and no test id.
    Record record = {{Key::LogSerial, RecordKind::Attribution}, {Key::Channel, kChannel}};
    AddIdentity(record, BaseInfo());
    record[Key::Country] = Member(BaseInfo(), "country");
    AddVersion(record, BaseInfo());
    record[Key::DateTime] = TimeUtils::GetBeijingTime();
    record[Key::UtmSource] = getUtmSource(data);
    record[Key::Agency] = Member(data, "agency");
    record[Key::Referer] = Member(data, "referrer");
    Console::Info("Protocol45: data(conversionData excluded)={}", Indented(record));
    Console::Info("Protocol45: conversionData={}", Indented(data));

    // Added after the record has been logged, because the parsed data gets a log line of its own.
    // What is sent is the text as it was received, not the parsed form written out again.
    record[Key::AppsFlyerData] = conversionData;
    SchedulePostData(record);
}

void GameSdkManager::Protocol103(const OperationParams& params) {
    SchedulePostData(OperationRecord(RecordKind::Operation, BaseInfo(), params));
}

void GameSdkManager::Protocol104(const OperationParams& params) {
    SchedulePostData(OperationRecord(RecordKind::AbTest, BaseInfo(), params));
}

void GameSdkManager::Protocol105(const Protocol105Params& params) {
    Record record = EventRecord(RecordKind::Advert, BaseInfo());
    record[Key::AdIdFor105Protocol] = params.AdIdFor105Protocol;
    record[Key::AdId2For105Protocol] = params.AdId2For105Protocol;
    record[Key::Position] = params.Position;
    record[Key::StatisticsEvent] = params.StatisticsEvent;
    record[Key::EventResult] = params.EventResult;
    record[Key::AdSource] = params.AdSource;
    record[Key::ThirdPartyId] = params.ThirdPartyId;
    SchedulePostData(record);
}

}  // namespace volleyn::GameSdk
