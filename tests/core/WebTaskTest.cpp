/*
 * Downloads files and texts from a loopback server and checks what reaches the disk, the callbacks
 * and the server. The tasks of the fixture share one url and differ in their target path, so tasks
 * started together become duplicates of one another. Their callbacks fill two lists, and the tests
 * run frames until these hold what they expect. Replies that pause or break off let a test look at
 * a download halfway. Incoming data stays in a neighbour with the ending .downloading, which must
 * be gone once a download ends, fails or is cancelled.
 */
#include "core/tasks/AsyncTaskScheduler.h"
#include "core/tasks/FileDownloadTask.h"
#include "core/tasks/TextDownloader.h"
#include "core/tasks/WWWAsyncTask.h"
#include "loopback/LoopbackServer.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"
#include "support/Throws.h"

namespace volleyn {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct ThreadedDownloads : AppTest {
    using Outcome = std::pair<std::string, bool>;

    fs::path File(const char* name = "file") const { return options.dataFolder / "downloads" / name; }

    std::shared_ptr<FileDownloadTask> Task(const char* name = "file") {
        // The callbacks write into the fixture, so a list that is cleared in mid-test collects
        // just what comes afterwards.
        return std::make_shared<FileDownloadTask>(
            url, File(name), [this](float share) { progress.push_back(share); },
            [this](const std::string& error, bool isDuplicate) { outcomes.emplace_back(error, isDuplicate); });
    }

    bool WaitForOutcomes(std::size_t count) {
        return WaitUntil([&] { return outcomes.size() >= count; });
    }

    LoopbackServer server;
    // Has to stay below the server, because members are initialised in the order of their
    // declaration.
    const std::string url = server.Url("/file");
    const std::string body = std::string(100'000, 'x');
    std::vector<float> progress;
    std::vector<Outcome> outcomes;
};

TEST_F(ThreadedDownloads, TheOldFileStandsUntilTheNewOneIsWhole) {
    WriteFileAtomically(File(), "old");
    server.Answer("/file", {.body = body, .pauseAfter = 50'000});
    Task()->StartDownload(true);
    // The pause comes after 50,000 of 100,000 bytes, so the share stands at exactly one half.
    ASSERT_TRUE(WaitUntil([&] { return !progress.empty() && progress.back() == 0.5f; }));
    EXPECT_TRUE(FileDownloadTask::IsUrlDowndloading(url));
    EXPECT_EQ(ReadFile(File()), "old");

    progress.clear();
    // While no data arrives, no progress is reported, not even the same share again.
    RunFrames(5);
    EXPECT_THAT(progress, IsEmpty());
    server.Release();
    ASSERT_TRUE(WaitForOutcomes(1));
    EXPECT_THAT(outcomes, ElementsAre(Outcome{"", false}));
    EXPECT_THAT(progress, Contains(1.0f));
    EXPECT_EQ(ReadFile(File()), body);
    EXPECT_FALSE(exists(File("file.downloading")) || FileDownloadTask::IsUrlDowndloading(url));
}

TEST_F(ThreadedDownloads, AFailureLeavesTheOldFileAndNothingElse) {
    WriteFileAtomically(File(), "old");
    // An error status, a connection that closes early and one that stalls. The second element is a
    // part of the message that the task must report.
    const std::pair<LoopbackServer::Reply, const char*> failures[] = {
        {{.status = 503, .body = "error page"}, "503"},
        {{.body = body, .cutAfter = 1000}, "remaining"},
        {{.body = body, .pauseAfter = 1000}, "timed out"},
    };
    for (const auto& [reply, complaint] : failures) {
        server.Answer("/file", reply);
        outcomes.clear();
        const auto task = Task();
        // The stalled reply is not released here, so the time limit is what ends it. It has to be
        // set before the start.
        task->timeout = reply.pauseAfter ? 1 : 0;
        task->StartDownload(true);
        ASSERT_TRUE(WaitForOutcomes(1));
        EXPECT_THAT(outcomes, ElementsAre(Pair(HasSubstr(complaint), false)));
        EXPECT_EQ(ReadFile(File()), "old");
        // The error page and the partial body must not be left behind either.
        EXPECT_FALSE(exists(File("file.downloading")));
    }
}

TEST_F(ThreadedDownloads, DuplicatesShareOneRequest) {
    server.Answer("/file", {.body = body});
    // The first task makes the request, and the other two join it because the url is already
    // loading. The flag in their outcomes marks them as duplicates.
    for (const char* name : {"file", "file", "elsewhere"}) Task(name)->StartDownload(true);
    ASSERT_TRUE(WaitForOutcomes(3));
    EXPECT_THAT(outcomes, ElementsAre(Outcome{"", false}, Outcome{" | [FileDownloadTask]File does not exist.", true},
                                      Outcome{"", true}));
    EXPECT_THAT(server.Requests(), SizeIs(1));

    Task()->StartDownload(false);
    // Without the forced download, the existing file is enough. The outcome arrives within the
    // call, so no frames are run before it is read.
    EXPECT_EQ(outcomes.at(3), Outcome("", true));
    EXPECT_FALSE(FileDownloadTask::IsUrlDowndloading(url));

    outcomes.clear();
    server.Answer("/file", {.status = 503});
    for (const char* name : {"file", "elsewhere"}) Task(name)->StartDownload(true);
    ASSERT_TRUE(WaitForOutcomes(2));
    // When the shared request fails, the duplicate gets the same error as the task that made it.
    EXPECT_THAT(outcomes, ElementsAre(Pair(HasSubstr("503"), false), Pair(HasSubstr("503"), true)));
    // One request for each round of tasks. The unforced start in between made none.
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_EQ(ReadFile(File()), body);
}

TEST_F(ThreadedDownloads, ACancelledDownloadLeavesNothingAndCanRunAgain) {
    server.Answer("/file", {.body = body, .pauseAfter = 50'000});
    const auto task = Task();
    task->StartDownload(true);
    // Some data must have arrived first, or there would be no partial file for the cancelling to
    // remove.
    ASSERT_TRUE(WaitUntil([&] { return !progress.empty(); }));
    AsyncTaskScheduler::CancelTask(url);
    // Lets the rest of the body go, to show that data arriving after the cancelling neither
    // recreates the file nor calls back.
    server.Release();
    RunFrames(5);
    EXPECT_TRUE(task->Canceled());
    EXPECT_TRUE(fs::is_empty(File().parent_path()));
    EXPECT_FALSE(FileDownloadTask::IsUrlDowndloading(url));
    EXPECT_THAT(outcomes, IsEmpty());

    // The same task object is used again, so the cancelled state must not stick to it.
    task->StartDownload(true);
    ASSERT_TRUE(WaitForOutcomes(1));
    EXPECT_EQ(ReadFile(File()), body);
}

TEST_F(ThreadedDownloads, AShutDownInMidDownloadLeavesNothing) {
    server.Answer("/file", {.body = body, .pauseAfter = 50'000});
    Task()->StartDownload(true);
    ASSERT_TRUE(WaitUntil([&] { return !progress.empty(); }));
    // The reply is still paused, so shutting down has to end the transfer itself and remove the
    // partial file.
    ShutDown();
    EXPECT_TRUE(fs::is_empty(File().parent_path()));
}

TEST_F(ThreadedDownloads, PostDataGoesAsAForm) {
    const auto task = Task();
    // Reserved characters are escaped: the space becomes %20 rather than a plus sign, and the
    // ampersand %26, so that it does not split the form.
    task->postData = "a b&c";
    task->StartDownload(true);
    ASSERT_TRUE(WaitForOutcomes(1));
    EXPECT_THAT(
        server.Requests().at(0),
        FieldsAre("POST", _, _, Contains(Pair("Content-Type", "application/x-www-form-urlencoded")), "a%20b%26c"));
}

TEST_F(ThreadedDownloads, ATextOrNothingComesBack) {
    // The three leading bytes are the UTF-8 byte order mark, which must not reach the text.
    server.Answer("/text", {.body = "\xEF\xBB\xBFhello"});
    std::map<std::string, std::optional<std::string>> texts;
    for (const std::string path : {"/text", "/missing"}) {
        // The path is captured by value, because the loop variable is gone by the time the answer
        // arrives.
        TextDownloader::DownloadText(server.Url(path), [&, path](const auto& text) { texts[path] = text; });
    }
    ASSERT_TRUE(WaitUntil([&] { return texts.size() == 2; }));
    EXPECT_THAT(texts, ElementsAre(Pair("/missing", std::nullopt), Pair("/text", "hello")));
}

TEST_F(ThreadedDownloads, TheLegacyLoaderAlsoReadsFiles) {
    struct Load : WWWAsyncTask {
        using WWWAsyncTask::WWWAsyncTask;
        Routine OnWWWDone(HttpRequest& loader, std::string error) override {
            // An empty result means that the load is still running, so a failure needs a text of
            // its own.
            result = error.empty() ? loader.Data() : "failed";
            // Makes this a coroutine, as the return type requires, although it waits for nothing.
            co_return;
        }
        std::string result;
    };
    // A space and a number sign have a meaning in urls. The path is given unescaped and must still
    // find the file.
    WriteFileAtomically(File("a #1"), "local");
    server.Answer("/file", {.body = "remote"});
    for (const auto& [address, result] : {std::pair{"file://" + File("a #1").string(), "local"},
                                          {"file://" + File().string(), "failed"},
                                          {url, "remote"}}) {
        const auto load = std::make_shared<Load>(address);
        load->StartTask(false);
        ASSERT_TRUE(WaitUntil([&] { return !load->result.empty(); }));
        EXPECT_EQ(load->result, result);
    }
}

TEST_F(ThreadedDownloads, NeedAUrlAndAPath) {
    EXPECT_EQ(ErrorOf([] { FileDownloadTask("", "path", {}, {}); }), "FileDownloadTask: Invalid url: ");
    EXPECT_EQ(ErrorOf([] { FileDownloadTask("u", "", {}, {}); }), "FileDownloadTask: Invalid save path for url: u");
}

}  // namespace
}  // namespace volleyn
