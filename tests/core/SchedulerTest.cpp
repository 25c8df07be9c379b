/*
 * Checks how tasks are started, chained, limited and cancelled by having them write to a journal.
 * After runs some frames and takes the entries made so far, so an expectation lists what happened
 * since the previous one, in order. Time is counted in frames, 60 to a second. Tasks with the same
 * url share one run, while tasks with the same tag wait for a free slot. The file saver tests wait
 * for a condition instead, since a frame count cannot tell when a write ends.
 */
#include "core/tasks/AsyncFileSaver.h"
#include "core/tasks/AsyncTaskScheduler.h"
#include "core/tasks/CoroutineTask.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"
#include "support/Throws.h"

namespace volleyn {
namespace {

using namespace testing;
using Journal = std::vector<std::string>;

/// Takes a second, and notes all that happens to it. A "+" marks a call as a duplicate.
class Probe : public AsyncTaskAdapter {
public:
    Probe(Journal& journal, std::string name, std::string url) : AsyncTaskAdapter(std::move(url)), journal(journal) {
        taskName = std::move(name);
    }

    // The fixed tag puts limited probes in one queue, and returning the probe lets the start
    // follow in the same expression.
    Probe& Limit(int count, float idleTime) {
        taskTag = "tag";
        taskCountLimit = count;
        taskIdleTime = idleTime;
        return *this;
    }

private:
    // One second is 60 frames. A cancelled probe is dropped while it waits here, so it never notes
    // its end.
    Routine DoTask() override {
        Note("start");
        co_await Seconds{1};
        Note("end");
    }
    void OnTaskUpdate(bool isDuplicate) override { Note("update", isDuplicate); }
    void OnCancel(bool isDuplicate) override { Note("cancel", isDuplicate); }
    void OnClear(bool isDuplicate) override { Note("clear", isDuplicate); }
    void Note(const char* what, bool isDuplicate = false) {
        journal.push_back(taskName + (isDuplicate ? "+" : " ") + what);
    }

    Journal& journal;
};

Routine Sleep(int frames, bool thenThrow = false) {
    co_await Frames{frames};
    if (thenThrow) throw std::runtime_error("broken");
}

struct Tasks : AppTest {
    Probe& Task(const std::string& name, const std::string& url) {
        // The vector holds pointers, so the returned reference stays good when it grows, and tests
        // can reach a probe by index later.
        return *probes.emplace_back(std::make_shared<Probe>(journal, name, url));
    }
    Journal After(int frames) {
        RunFrames(frames);
        return std::exchange(journal, {});
    }
    auto Noting(const char* text) {
        // Accepting any arguments makes the same action fit plain callbacks and those that are
        // told about duplicates.
        return [this, text](auto...) { journal.emplace_back(text); };
    }

    // Declared before the probes so that it is destroyed after them, as each probe keeps a
    // reference to it.
    Journal journal;
    std::vector<std::shared_ptr<Probe>> probes;
};

TEST_F(Tasks, ActionsRunNowNextFrameOrLater) {
    AsyncTaskScheduler::PostDelayed(Noting("later"), 0.5f);
    AsyncTaskScheduler::Post(Noting("next"));
    // A negative delay runs the action inside this call, before any frame. The half second above
    // ends on frame 30, which is 1 + 28 + 1 below.
    AsyncTaskScheduler::PostDelayed(Noting("now"), -1);
    AsyncTaskScheduler::StartCoroutineStatic(Sleep(2), Noting("after"));
    EXPECT_THAT(After(0), ElementsAre("now"));
    EXPECT_THAT(After(1), ElementsAre("next"));
    EXPECT_THAT(After(28), ElementsAre("after"));
    EXPECT_THAT(After(1), ElementsAre("later"));
}

TEST_F(Tasks, TheSchedulerOutlivesScenesAndCanBeStartedByOne) {
    TheWorld().AddScene({"first", [this] { AsyncTaskScheduler::PostDelayed(Noting("posted"), 1); }});
    TheWorld().AddScene({"second", [] {}});
    Open("first");
    Open("second");
    EXPECT_THAT(After(60), ElementsAre("posted"));
}

TEST_F(Tasks, DuplicatesRideOnTheFirstTaskNewestFirst) {
    Task("a", "url").SetListenUpdate(true);
    probes[0]->StartTask(false);
    Task("b", "url").StartTask(false);
    // With true, a task whose url is already taken is dropped; with false it joins the running one
    // and hears of its events.
    Task("dropped", "url").StartTask(true);
    Task("c", "url").StartTask(false);
    EXPECT_THAT(After(1), ElementsAre("a start", "a update", "c+update", "b+update"));
    After(58);
    // 59 frames have passed, so the first of these five is the last of the second: one more
    // update, then the end and the clearing, each passed on to the newest duplicate first.
    EXPECT_THAT(After(5), ElementsAre("a update", "c+update", "b+update", "a end", "a clear", "c+clear", "b+clear"));

    // A finished duplicate can be started again as a task of its own, without reaching the probes
    // it was chained to.
    probes[3]->StartTask(false);
    EXPECT_THAT(After(60), ElementsAre("c start", "c end", "c clear")) << "it has left its old chain behind";
}

TEST_F(Tasks, ATagsLimitQueuesTasksWithAPauseBetween) {
    // The limit of two lets a and b run, and the others wait. A slot stays taken for the idle time
    // of the task that left it: a with 0 frees its slot on the next frame, 61, and b with half a
    // second on frame 90.
    Task("a", "1").Limit(2, 0).StartTask(false);
    Task("b", "2").Limit(2, 0.5f).StartTask(false);
    Task("c", "3").Limit(2, -1).StartTask(false);
    Task("d", "4").Limit(2, 0).StartTask(false);
    Task("e", "5").Limit(2, 0).StartTask(false);
    EXPECT_THAT(After(60), ElementsAre("a start", "b start", "a end", "a clear", "b end", "b clear"));
    EXPECT_THAT(After(1), ElementsAre("c start"));
    EXPECT_THAT(After(28), IsEmpty());
    EXPECT_THAT(After(1), ElementsAre("d start"));
    // The idle time of -1 skips even the one-frame pause. c started on frame 61 and ends on 121,
    // and e starts in that same frame.
    EXPECT_THAT(After(31), ElementsAre("c end", "c clear", "e start"));
}

TEST_F(Tasks, ACancelStopsTheRoutineAndFreesItsUrlAndSlot) {
    Task("a", "1").Limit(1, 0).StartTask(false);
    Task("twin", "1").StartTask(false);
    Task("b", "2").Limit(1, 0).StartTask(false);
    Task("c", "3").Limit(1, 0).StartTask(false);
    // b was still queued, so it is cancelled and cleared without having started, and c moves up.
    AsyncTaskScheduler::CancelTask("2");
    EXPECT_THAT(After(10), ElementsAre("a start", "b cancel", "b clear"));

    AsyncTaskScheduler::CancelTask("1");
    // A task started with true would be dropped if the url were still taken, so its start proves
    // that the cancel freed it at once. The 59 frames stop just short of its end.
    Task("again", "1").StartTask(true);
    EXPECT_THAT(After(59), ElementsAre("a cancel", "a clear", "twin+cancel", "twin+clear", "again start", "c start"));
}

TEST_F(Tasks, AllCallersOfACoroutineTaskHearAndALatecomerRunsAfresh) {
    const auto start = [&](CoroutineTask::Action action) {
        std::make_shared<CoroutineTask>("url", Sleep(3), std::move(action))->StartCoroutine();
    };
    start([&](bool isDuplicated) { journal.emplace_back(isDuplicated ? "?" : "head"); });
    start([&](bool isDuplicated) {
        journal.emplace_back(isDuplicated ? "duplicate" : "?");
        // The url's first task is just finishing here. The new one must not join that ending
        // chain, or it would be told of an end without running: its own three frames lead to frame
        // 6.
        start(Noting("latecomer"));
    });
    EXPECT_THAT(After(5), ElementsAre("head", "duplicate"));
    EXPECT_THAT(After(1), ElementsAre("latecomer"));
}

TEST_F(Tasks, ACancelReachesALatecomerToo) {
    // The late task is started while the callback still runs, so it waits as a duplicate. The
    // cancel must reach it there, and it never starts.
    std::make_shared<CoroutineTask>("url", Sleep(1), [&](bool) {
        Task("late", "url").StartTask(false);
        AsyncTaskScheduler::CancelTask("url");
    })->StartCoroutine();
    EXPECT_THAT(After(2), ElementsAre("late+cancel", "late+clear"));
}

TEST_F(Tasks, ATaskThatThrowsFreesItsUrl) {
    std::make_shared<CoroutineTask>("url", Sleep(1, true))->StartCoroutine();
    RunFrames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
    // With true, the start would be dropped if the failed task still held the url.
    Task("a", "url").StartTask(true);
    EXPECT_THAT(After(0), ElementsAre("a start"));
}

TEST_F(Tasks, MisuseIsNamed) {
    EXPECT_THAT(ErrorOf([&] { Task("a", "").Limit(1, 0).StartTask(false); }),
                MatchesRegex("url is empty in .*Probe tag=tag name=a"));
    // The refused probe above has index 0, so 1 is the running task of the first url and 4 is the
    // duplicate on the second.
    for (const char* url : {"1", "1", "2", "2"}) Task("", url).StartTask(false);
    EXPECT_EQ(ErrorOf([&] { probes[1]->StartTask(false); }), "This task is already started, url=1");
    // This gives the probe a duplicate before it has started, which the start then rejects.
    Task("chained", "1").SetDuplicatedTask(probes[4]);
    EXPECT_EQ(ErrorOf([&] { probes.back()->StartTask(false); }), "This is not a new task.");
}

TEST_F(Tasks, NothingRunsOnceTheSchedulerIsGone) {
    AsyncTaskScheduler::Post(Noting("pending"));
    DestroyImmediate(GameObject::Find("AsyncTaskScheduler"));
    // This would run at once with a live scheduler. Without one it is silently ignored, as is a
    // task start.
    AsyncTaskScheduler::PostDelayed(Noting("now"), -1);
    Task("a", "url").StartTask(false);
    EXPECT_THAT(After(2), IsEmpty());
}

using ThreadedSaver = AppTest;

TEST_F(ThreadedSaver, CallsBackWhenTheFileIsWhole) {
    const Bytes data(1 << 20, 'x');
    int saved = 0;
    for (int i = 0; i < 3; ++i) {
        // The content is compared inside the callback, so a call made before the file is whole
        // would not be counted. The count is captured by reference and must live until the wait
        // ends.
        AsyncFileSaver::SaveFile(PersistentDataFolder() / "new/folder/file", data,
                                 [&](const auto& path) { saved += ReadFile(path) == data; });
    }
    EXPECT_TRUE(WaitUntil([&] { return saved == 3; }));
}

TEST_F(ThreadedSaver, AFailedWriteEndsTheWaitAndIsReported) {
    // The folder part of the path is meant to be a file, so the write cannot succeed. The failure
    // must arrive as a fault and not through the callback.
    AsyncFileSaver::SaveFile(PersistentDataFolder() / "store.sqlite/file", "x", [](const auto&) { ADD_FAILURE(); });
    EXPECT_TRUE(WaitUntil([&] { return !TakeFaults().empty(); }));
}

}  // namespace
}  // namespace volleyn
