#include <atomic>
#include <climits>
#include <set>
#include <thread>

#include "platform/storage/Files.h"
#include "sdk/SdkTest.h"
#include "sdk/core/QueueFile.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"

namespace volleyn::GameSdk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Reply = LoopbackServer::Reply;

constexpr char kSuccess[] = R"({"sc":"SUCCESS"})";
const Reply kTimeOut{.body = kSuccess, .held = true};
/// The queue pauses after these.
const std::vector<Reply> kErrors = {
    {.status = 400, .body = kSuccess}, {.status = 503}, {.body = kSuccess, .cutAfter = 4}};
/// It tries again at once after these.
const std::vector<Reply> kRefusals = {
    {.status = 202, .body = kSuccess}, {.body = ""}, {.body = R"({"sc":"FAIL"})"}, {.body = "<html>"}};

class ThreadedQueue : public SdkTest {
protected:
    std::filesystem::path QueuePath() const { return options.dataFolder / "post_datas.txt"; }
    std::string QueueText() const { return ReadFile(QueuePath()).value_or(""); }
    static int Scheduled() { return Store().GetInt("game_sdk_scheduled_count"); }
    static int Posted() { return Store().GetInt("game_sdk_posted_count"); }

    /// Has the server give this reply to the next request, and confirm those after it.
    void FailOnce(const Reply& failure) {
        const auto hasFailed = std::make_shared<std::atomic<bool>>(false);
        server.On("/stats", [=](const auto&) { return hasFailed->exchange(true) ? kConfirmation : failure; });
    }
};

TEST_F(ThreadedQueue, TheBacklogGoesFirstAndNewLinesAreNumberedAboveTheWholeFile) {
    WriteFileAtomically(QueuePath(), "1>[1]\n2>[2]\n3>[3\nnoise\n4>[4]\n6>[6]\n7>[7");
    Store().SetInt("game_sdk_posted_count", 2);
    Store().SetInt("game_sdk_scheduled_count", 4);
    GameSdkManager::Instance().SchedulePostData({{"new", 8}});
    ASSERT_TRUE(WaitUntil([] { return Posted() != 2; }));
    EXPECT_EQ(Posted(), 4);
    EXPECT_THAT(TakePayloads(), ElementsAre("[4]", "[6]", R"([{"new":8}])"));
    ShutDown();
    EXPECT_THAT(QueueText(), StartsWith("4>[4]\n6>[6]\n8>[{\"new\":8}]\n9>"));

    Launch();
    GameSdkManager::Instance();
    ShutDown();
    EXPECT_EQ(QueueText(), "");
}

TEST_F(ThreadedQueue, TenRecordsMoveAFrameAndTheRestAreKeptAtShutDown) {
    UseServer(server, true);
    server.Answer("/stats", kTimeOut);
    for (int i = 0; i < 25; ++i) SendOperation(std::to_string(i));
    ASSERT_TRUE(WaitUntil([] { return Scheduled() > 0; }));
    EXPECT_EQ(Scheduled(), 10);
    ShutDown();

    const Backlog kept = Backlog::Parse(QueueText(), 0);
    ASSERT_EQ(kept.lines.size(), 25u);
    EXPECT_EQ(kept.lines.back().number, 25);
    EXPECT_THAT(Decoded(kept.lines.back().payload), testing::HasSubstr(R"("op":"24")"));
}

TEST_F(ThreadedQueue, ARefusedRecordIsPostedAgainAtOnce) {
    for (const Reply& refusal : kRefusals) {
        FailOnce(refusal);
        SendOperation("first");
        SendOperation("second");
        const double start = Time().SinceStart();
        EXPECT_THAT(TakeFields({"op"}), ElementsAre("first", "first", "second")) << refusal.body;
        EXPECT_LT(Time().SinceStart() - start, 10);
    }
}

TEST_F(ThreadedQueue, AfterAnErrorTheRecordWaitsTenSeconds) {
    Configure({{"postTimeout", 1}});
    std::vector<Reply> errors = kErrors;
    errors.push_back(kTimeOut);
    for (const Reply& error : errors) {
        const std::size_t first = server.Requests().size();
        const int posted = Posted();
        FailOnce(error);
        SendOperation("code");
        ASSERT_TRUE(WaitUntil([&] {
            RunSeconds(1);
            return Posted() > posted;
        }));

        const auto requests = server.Requests();
        const auto timeOf = [&](std::size_t i) {
            return std::stoll(requests.at(i).path.substr(sizeof "/stats/game/t0ken"));
        };
        EXPECT_EQ(requests.at(first).body, requests.back().body);
        EXPECT_GT(timeOf(first + 1) - timeOf(first), 10'000);
    }
}

TEST_F(ThreadedQueue, RecordsArePostedFromMemoryWhenTheFileCannotBeWritten) {
    std::filesystem::create_directories(QueuePath() / "obstacle");
    SendOperation("first");
    EXPECT_THAT(TakeFields({"op"}), ElementsAre("first"));
    SendOperation("second");
    EXPECT_THAT(TakeFields({"op"}), ElementsAre("second"));
}

/// Makes a server fail every third request or so, with any of the errors and refusals.
class UnreliableServer {
public:
    UnreliableServer(LoopbackServer& server, std::uint64_t seed) : dice(seed) {
        server.On("/stats", [this](const auto& request) { return Answer(request.body); });
    }

    std::vector<std::string> Confirmed() const {
        const std::scoped_lock lock(mutex);
        return confirmed;
    }

private:
    Reply Answer(const std::string& payload) {
        const std::scoped_lock lock(mutex);
        if (dice.Below(3) == 0) {
            const auto& failures = dice.Below(2) == 0 ? kErrors : kRefusals;
            return failures[dice.Below(static_cast<int>(failures.size()))];
        }
        confirmed.push_back(payload);
        return {.body = kSuccess};
    }

    mutable std::mutex mutex;
    Random dice;
    std::vector<std::string> confirmed;
};

/// Plays the real game in processes of its own, whose operation records are numbered 0, 1, 2 and so on.
class QueueUnderFire : public ThreadedQueue, public testing::WithParamInterface<bool> {
protected:
    static constexpr int kRecordsPerRun = 15;

    void SetUp() override {}

    /// Kills the game a moment after it has made that many requests, or has nothing left to post. Answers the records
    /// that were confirmed. Each run has its own server, so that its last request cannot turn up in the next run.
    std::vector<int> RunAndKill(std::size_t requests, bool timesOut) {
        std::optional<LoopbackServer> statistics(std::in_place);
        UseServer(*statistics, GetParam());
        const UnreliableServer script(*statistics, dice.Next());
        if (timesOut) statistics->Answer("/stats", kTimeOut);
        Configure({{"postTimeout", timesOut ? 1 : 0}});
        PlayUntil([&] {
            const auto confirmed = Serials(script.Confirmed());
            return statistics->Requests().size() >= requests || (!confirmed.empty() && confirmed.back() == lastSerial);
        });
        statistics.reset();
        return Serials(script.Confirmed());
    }

    std::vector<int> SerialsInFile() const {
        Texts payloads;
        for (const QueueLine& line : Backlog::Parse(QueueText(), 0).lines) payloads.push_back(line.payload);
        return Serials(payloads);
    }

    const int seed = testing::UnitTest::GetInstance()->random_seed();
    Random dice{static_cast<std::uint64_t>(seed)};

private:
    static constexpr std::chrono::microseconds kPollPeriod{500};
    static constexpr std::chrono::minutes kPatience{2};

    void PlayUntil(const std::function<bool()>& isTime) {
        ChildProcess game(
            CommandFor("volleyn-drive", {"--data-dir", options.dataFolder, "--overlay", options.overlayFolder}));
        game.WriteLine("sdk start");
        for (int i = 0; i < kRecordsPerRun; ++i) game.WriteLine(fmt::format("sdk operation {}", ++lastSerial));
        game.WriteLine("frames 2000000000");
        ASSERT_EQ(game.ReadLine(), R"({"ok":true})");

        for (int polls = 0; !isTime(); ++polls) {
            ASSERT_TRUE(game.IsRunning() && polls * kPollPeriod < kPatience);
            std::this_thread::sleep_for(kPollPeriod);
        }
        std::this_thread::sleep_for(kPollPeriod * dice.Float(0, 2));
        game.Kill();
    }

    std::vector<int> Serials(const Texts& payloads) const {
        std::vector<int> serials;
        for (const std::string& payload : payloads) {
            const Json record = Json::parse(Decoded(payload)).at(0);
            if (record.contains("op")) serials.push_back(IntOf(record, "op"));
        }
        return serials;
    }

    int lastSerial = -1;
};

TEST_P(QueueUnderFire, WhatReachedTheFileArrivesInOrderAndOnlyAKillRepeatsARecord) {
    SCOPED_TRACE(fmt::format("--gtest_random_seed={}", seed));
    std::set<int> filed;
    std::vector<int> arrived;
    const struct {
        int requests;
        bool timesOut = false;
    } runs[] = {{0}, {dice.Int(1, 8)}, {2, true}, {0}, {dice.Int(9, 25)}, {dice.Int(1, 25)}, {INT_MAX}};
    for (const auto& [requests, timesOut] : runs) {
        const std::vector<int> confirmed = RunAndKill(requests, timesOut);
        ASSERT_FALSE(HasFatalFailure());
        const bool repeatsLast = !confirmed.empty() && !arrived.empty() && confirmed.front() == arrived.back();
        arrived.insert(arrived.end(), confirmed.begin() + repeatsLast, confirmed.end());
        for (const int serial : SerialsInFile()) filed.insert(serial);
    }
    ASSERT_EQ(std::ranges::adjacent_find(arrived, std::greater_equal{}), arrived.end())
        << testing::PrintToString(arrived);
    EXPECT_THAT(arrived, testing::IsSupersetOf(filed));
    EXPECT_THAT(filed, testing::Not(testing::IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, QueueUnderFire, testing::Bool());

}  // namespace
}  // namespace volleyn::GameSdk
