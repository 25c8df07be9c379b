/*
 * Checks how the clock gets its time from two web services, and how dates are formatted and
 * expire. A loopback server stands in for both services, and the path tells them apart. Fetch
 * waits for the announcement, while Restart begins a new run that keeps the stored time. That
 * stored time is a floor that carries over from run to run, so the order of the fetches within a
 * test matters.
 */
#include "core/events/EventDispatcher.h"
#include "core/time/DateTimeManager.h"
#include "core/time/TimeUtils.h"
#include "core/util/Deployment.h"
#include "loopback/LoopbackServer.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr std::int64_t kDeviceTime = 1'773'144'000;
constexpr char kFirst[] = "/api/timezone/Etc/GMT";
constexpr char kSecond[] = "/api/json/utc/now";

struct ThreadedTrustedClock : AppTest {
    ThreadedTrustedClock() {
        // Members are built before this body runs, so the server's address is ready. The doubled
        // braces are literal ones to fmt.
        Overlay("settings.json",
                fmt::format(R"({{"firstTimeServer": "{0}", "secondTimeServer": "{0}"}})", server.Url()));
    }

    /// Starts the clock, and answers the seconds that it announces.
    std::int64_t Fetch() {
        // A leftover announcement would end the wait below at once and be returned as the new one.
        announced.clear();
        DateTimeManager::Instance().AddOnTimeFetchedListener(
            nullptr, [this](DateTime time) { announced.push_back(time.time_since_epoch() / 1s); });
        EXPECT_TRUE(WaitUntil([&] { return !announced.empty(); }));
        return announced.at(0);
    }

    static std::int64_t DeviceSeconds() { return Time().UtcNow().time_since_epoch() / 1s; }

    LoopbackServer server;
    std::vector<std::int64_t> announced;
};

TEST_F(ThreadedTrustedClock, TheFirstAnswerWinsAndTheDevicesClockHasNoSay) {
    // The first service is held back, so the second one's answer, 08:00 on 15 January 2027 or
    // 1800000000, must win.
    server.Answer(kFirst, {.body = R"({"unixtime": 1900000000})", .held = true});
    server.Answer(kSecond, {.body = R"({"currentDateTime": "2027-01-15T08:00Z"})"});
    DateTimeManager& clock = DateTimeManager::Instance();
    EXPECT_EQ(clock.GetUtcSeconds(), 0);
    EXPECT_EQ(clock.GetUniversalTime(), DateTimeManager::ZERO_TIME);
    EXPECT_EQ(Fetch(), 1'800'000'000);

    DateTimeManager::sDbg = true;
    const DateTime fetched = clock.GetUniversalTime();
    const std::int64_t frame = Time().Frame();
    server.Release();
    // With sDbg on, the log shows when the late answer has been dealt with. Without this wait the
    // check for a single announcement could pass too early.
    ASSERT_TRUE(WaitUntil([&] { return !TakeLog().empty(); }));
    Time().Shift(-100h);
    // Waiting has already used some frames. Subtracting them puts the clock exactly 40 seconds of
    // frames after the fetched time, whatever the device's clock says.
    RunFrames(static_cast<int>(frame + 40 * kFramesPerSecond - Time().Frame()));
    EXPECT_EQ(clock.GetUniversalTime(), fetched + 40s);
    EXPECT_THAT(announced, SizeIs(1));

    EventDispatcher<>::Clear();
    EXPECT_EQ(Store().GetString("last_utc_time"), "1800000040");
}

TEST_F(ThreadedTrustedClock, NeverGoesBelowTheStoredFloor) {
    // The number may also come as a quoted string.
    server.Answer(kFirst, {.body = R"({"unixtime": "1900000000"})"});
    EXPECT_EQ(Fetch(), 1'900'000'000);
    Restart();
    server.Answer(kFirst, {.body = R"({"unixtime": 1899999000})"});
    // The answer is 1000 seconds below the stored time, so the stored time is announced instead.
    EXPECT_EQ(Fetch(), 1'900'000'000);
    Restart();
    DateTimeManager::SERVER_ENABLE = false;
    EXPECT_EQ(DateTimeManager::Instance().GetUtcSeconds(), 1'900'000'000);
}

TEST_F(ThreadedTrustedClock, FallsBackOnTheDeviceWhenBothServicesFail) {
    const auto second = [](const char* time) {
        return LoopbackServer::Reply{.body = fmt::format(R"({{"currentDateTime": "{}"}})", time)};
    };
    // Either half of a pair would give a time if its flaw were missed: an error status with a good
    // body, a time with seconds, the year 10000, 30 February, a time before 1970, a body cut
    // within the number. The last pair holds the first service back, so the fallback cannot depend
    // on its reply.
    const std::pair<LoopbackServer::Reply, LoopbackServer::Reply> failures[] = {
        {{.status = 500, .body = R"({"unixtime": 1900000000})"}, second("2027-01-15T08:00:00Z")},
        {{.body = R"({"unixtime": 253402300800})"}, second("2027-02-30T08:00Z")},
        {{.body = R"({"unixtime": 9223372036854775807})"}, second("1969-12-31T23:59Z")},
        {{.body = R"({"unixtime": 1900000000})", .cutAfter = 20}, {.body = std::string(100'000, '[')}},
        {{.body = R"({"unixtime": 1900000000})", .held = true}, {.body = "[]"}},
    };
    for (const auto& [firstReply, secondReply] : failures) {
        server.Answer(kFirst, firstReply);
        server.Answer(kSecond, secondReply);
        Restart();
        const std::int64_t seconds = Fetch();
        EXPECT_EQ(seconds, DeviceSeconds()) << firstReply.body;
        // The fallback is stored too. A wrongly accepted 1900000000 would also raise the floor for
        // the later pairs.
        EXPECT_EQ(Store().GetString("last_utc_time"), std::to_string(seconds));
    }
}

TEST_F(ThreadedTrustedClock, AnOverlayReplacesOnlyTheSettingsThatItHolds) {
    EXPECT_EQ(Deployment::Setting("firstTimeServer"), server.Url());
    EXPECT_THAT(Deployment::Setting("configServer"), EndsWith(".invalid"));
}

using Dates = AppTest;

TEST_F(Dates, TheDevicesClockInTheStatisticsServersForms) {
    // Shifting by the difference sets the clock to 20:30 UTC and half a millisecond, which is
    // 04:30 on the next day in Beijing.
    Time().Shift(kStartTime + 8h + 30min + 500us - Time().UtcNow());
    EXPECT_EQ(TimeUtils::GetBeijingTime(), "2026-03-11 04:30:00");
    EXPECT_EQ(TimeUtils::GetTimestamp(), (kDeviceTime + 30600) * 1000);
    Time().Shift(1ms);
    // Halves round to the even millisecond: 0.5 gave 0 above, and 1.5 gives 2 here.
    EXPECT_EQ(TimeUtils::GetTimestamp(), (kDeviceTime + 30600) * 1000 + 2);
}

TEST_F(Dates, ExpireAfterTheirDaysAndAtOnceWhenUnknown) {
    const DateTime base = DateTimeManager::FromTickString("621355968000000000");
    EXPECT_EQ(base, DateTime());
    EXPECT_FALSE(DateTimeManager::IsExpired(base, base + 24h, 1));
    // The limit itself still counts as valid, and one tick more does not.
    EXPECT_TRUE(DateTimeManager::IsExpired(base, base + 24h + Ticks{1}, 1));
    // Text that is no number counts as expired even at the earliest time, whereas a negative
    // number throws.
    EXPECT_TRUE(DateTimeManager::IsExpired(DateTimeManager::FromTickString("soon"), DateTimeManager::ZERO_TIME, 1));
    EXPECT_THROW(DateTimeManager::FromTickString("-1"), std::out_of_range);
}

}  // namespace
}  // namespace volleyn
