/*
 * Runs the level downloader against a loopback server and compares three things: the files handed
 * to the game, the files on disk and the requests that the server saw. A test publishes bundles,
 * configures a list of them and calls Play, which stands for one start of the game; calling it
 * again is a restart over the same data folder. Downloads take real time while retries follow game
 * time, so the tests wait for the one and run frames for the other.
 */
#include <nlohmann/json.hpp>

#include "core/tasks/FileDownloadTask.h"
#include "core/util/FileUtils.h"
#include "framework/ContentTest.h"
#include "framework/content/LevelResourceDownloader.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace volleyn {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using nlohmann::json;

// Stands for the game's side and records each file as "bundle:file", in the order of arrival.
struct Levels : LevelResourceDownloader {
    void AddLevelItems(std::vector<BundleManifestItem> items) override {
        for (const BundleManifestItem& item : items) {
            for (const std::string& file : item.files) files.push_back(item.name + ':' + file);
        }
    }
    bool RemoveLevels(const std::string&) override { return removesLevels; }

    std::vector<std::string> files;
    // The answer to the question whether the old levels can be dropped, which decides if a
    // replacement is handed over in the same run.
    bool removesLevels = false;
};

struct ThreadedLevelDownloads : ContentTest {
    /// Serves the bytes, and answers their entry for a configuration.
    json Publish(const std::string& name, const Bytes& bytes) {
        // Publishing a name again replaces the answer at the same address, while an entry returned
        // earlier keeps its own MD5.
        server.Answer("/files/" + name, {.body = bytes});
        return {{"name", name + ".bundleaz"}, {"md5", Cipher::HashMD5(bytes)}, {"url", server.Url("/files/" + name)}};
    }

    void Configure(const std::vector<json>& bundles) {
        server.Answer(kApi, {.body = json{{"value", {{"bundles", bundles}}}}.dump()});
    }

    // The component is new each time, so its list of files starts empty. Without a pause the
    // stored configuration serves again; tests that have changed it pass 48 hours to have it
    // fetched anew.
    void Play(Ticks pause = {}) {
        Restart(pause);
        levels = GameObject::Create("levels").Add<Levels>();
        levels->FetchServerConfig("levels");
    }

    bool WaitForLevels(std::size_t count) {
        return WaitUntil([&] { return levels->files.size() >= count; });
    }

    /// Runs that much game time, at the wall clock's pace only while the entry is being downloaded.
    void RunAround(const json& entry, float seconds) {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            // A failed ASSERT leaves only this method, and the calling test goes on.
            ASSERT_TRUE(WaitUntil([&] { return !FileDownloadTask::IsUrlDowndloading(entry["url"]); }));
            RunFrames();
        }
    }

    /// Every file of the content, in the data folder and beside it, with its bytes.
    std::map<std::string, Bytes> Files() const {
        std::map<std::string, Bytes> files;
        // The search starts one folder above the data folder, so a file written outside it would
        // show up with a key that begins with "../".
        for (const auto& file :
             FileUtils::FindFiles(options.dataFolder.parent_path(), false, {}, R"(\.(bundle|manifest))")) {
            files[file.lexically_relative(options.dataFolder)] = ReadFile(file).value();
        }
        return files;
    }

    const Bytes forest = Pack("forest", {"1.json", "2.json"});
    const Bytes newForest = Pack("forest", {"new.json"});
    // Published while the fixture is being built, so it is on the server even in tests that don't
    // configure it.
    const json desert = Publish("desert", Pack("desert", {"dune.json"}));
    Ref<Levels> levels;
};

TEST_F(ThreadedLevelDownloads, AFirstRunDownloadsAndASecondNeedNot) {
    Configure({Publish("forest", forest), desert});
    Play();
    ASSERT_TRUE(WaitForLevels(3));
    EXPECT_THAT(levels->files, ElementsAre("forest:1.json", "forest:2.json", "desert:dune.json"));
    EXPECT_THAT(Files(), IsSupersetOf({Pair("Bundles_Android/forest.bundleaz", forest),
                                       Pair("Manifests_Android/forest.manifest",
                                            "MD5: " + Cipher::HashMD5(forest) + "\nAssets:\n- 1.json\n- 2.json\n")}));
    Play();
    EXPECT_THAT(levels->files, SizeIs(2)) << "a bundle a frame";
    RunAround(desert, 100);
    EXPECT_THAT(levels->files, SizeIs(3));
    // One request for the configuration and one for each bundle, all from the first run.
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(ThreadedLevelDownloads, AReplacementIsStagedUntilTheNextStart) {
    Configure({Publish("forest", forest)});
    Play();
    ASSERT_TRUE(WaitForLevels(2));

    Configure({Publish("forest", newForest), desert});
    // The old forest is in use in this run, so the new one waits beside it under the "[tmp]" name.
    // The bundle of desert has no older version and is handed over at once.
    Play(48h);
    ASSERT_TRUE(WaitForLevels(3));
    EXPECT_THAT(levels->files, ElementsAre("forest:1.json", "forest:2.json", "desert:dune.json"));
    EXPECT_THAT(Files(), IsSupersetOf({Pair("Bundles_Android/forest.bundleaz", forest),
                                       Pair("Bundles_Android/[tmp]forest.bundleaz", newForest)}));
    Play();
    RunSeconds(1);
    EXPECT_THAT(levels->files, ElementsAre("forest:new.json", "desert:dune.json"));
    // Two bundles with a manifest each: nothing under a "[tmp]" name is left after the exchange.
    EXPECT_THAT(Files(), AllOf(SizeIs(4), Contains(Pair("Bundles_Android/forest.bundleaz", newForest))));
    EXPECT_THAT(server.Requests("/files/forest"), SizeIs(2));
}

TEST_F(ThreadedLevelDownloads, AGameThatDropsItsOldLevelsGetsTheNewAtOnce) {
    Configure({Publish("forest", forest)});
    Play();
    ASSERT_TRUE(WaitForLevels(2));
    Configure({Publish("forest", newForest)});
    Play(48h);
    // Set after the start, but before frames have brought the replacement in. The third file is
    // then the new one, still under its staged name.
    levels->removesLevels = true;
    ASSERT_TRUE(WaitForLevels(3));
    EXPECT_EQ(levels->files.back(), "[tmp]forest:new.json");
}

TEST_F(ThreadedLevelDownloads, ABadReplacementIsTriedFourTimesAndHarmsNothing) {
    // Published before the good forest on purpose. The entry keeps the MD5 of the new bundle,
    // while the server answers the first run with the old one.
    const json update = Publish("forest", newForest);
    Configure({Publish("forest", forest)});
    Play();
    ASSERT_TRUE(WaitForLevels(2));
    const auto goodFiles = Files();

    Configure({update});
    // A body that doesn't match the MD5, the right body under an error status, and the right body
    // broken off after 100 bytes.
    const LoopbackServer::Reply failures[] = {
        {.body = "another MD5"}, {.status = 500, .body = newForest}, {.body = newForest, .cutAfter = 100}};
    for (const auto& reply : failures) {
        server.Answer("/files/forest", reply);
        const std::size_t before = server.Requests("/files/").size();
        Play(48h);
        ASSERT_TRUE(WaitUntil([&] { return server.Requests("/files/").size() > before; }));
        // The first retry comes later than 4.9 s after the failure. A minute on, the count stands
        // at four, the first try and three more, and stays there.
        RunAround(update, 4.9f);
        EXPECT_THAT(server.Requests("/files/"), SizeIs(before + 1));
        RunAround(update, 60);
        EXPECT_THAT(server.Requests("/files/"), SizeIs(before + 4));
        EXPECT_EQ(Files(), goodFiles);
    }
}

TEST_F(ThreadedLevelDownloads, AFileThatIsNoBundleNeverTakesABundlesPlace) {
    Configure({Publish("forest", forest)});
    Play();
    ASSERT_TRUE(WaitForLevels(2));

    json unchecked = Publish("swamp", "<html>Please log in</html>");
    unchecked["md5"] = "";
    // These 1000 bytes do match their MD5, so they are downloaded and staged. That they are no
    // bundle must come out at the next start, which has to keep the old forest.
    Configure({unchecked, Publish("forest", std::string(1000, 'x'))});
    // A manifest left over under the staged name must not lend its file list to the false bundle.
    WriteFileAtomically(PersistentDataFolder() / "Manifests_Android/[tmp]forest.manifest", "Assets:\n- stale\n");
    Play(48h);
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests("/files/swamp").empty(); }));
    RunAround(unchecked, 4);
    ASSERT_TRUE(WaitUntil([&] { return Files().contains("Bundles_Android/[tmp]forest.bundleaz"); }));
    RunAround(unchecked, 60);
    EXPECT_THAT(server.Requests("/files/swamp"), SizeIs(4));
    EXPECT_FALSE(Files().contains("Bundles_Android/swamp.bundleaz"));
    Play();
    EXPECT_THAT(levels->files, ElementsAre("forest:1.json", "forest:2.json"));
}

TEST_F(ThreadedLevelDownloads, HostileEntriesAreSkippedAndTheOthersGoOn) {
    // The braces make a list of two entries, the number 7 and an object, not seven copies. With
    // the five names below that is seven bad entries, one log line for each.
    std::vector<json> bundles{7, {{"name", "local"}, {"url", "file:///etc/passwd"}}};
    for (const std::string& name :
         {std::string("../../escape"), std::string("a/../../../escape"), std::string(".bundle"),
          (options.dataFolder.parent_path() / "escape").string(), std::string("a\0b", 3)}) {
        // Changes a copy of the desert entry, so the name is the only thing wrong with it.
        bundles.emplace_back(desert)["name"] = name;
    }
    // The good entry comes last, so it is reached only if the bad ones before it don't stop the
    // list.
    bundles.push_back(desert);
    Configure(bundles);
    Play();
    ASSERT_TRUE(WaitForLevels(1));
    EXPECT_THAT(TakeLog(), SizeIs(7));
    EXPECT_THAT(server.Requests("/files/"), SizeIs(1));
    EXPECT_THAT(Files(), ElementsAre(Key("Bundles_Android/desert.bundleaz"), Key("Manifests_Android/desert.manifest")));
}

TEST_F(ThreadedLevelDownloads, AWrongManifestIsWrittenAgainFromItsBundle) {
    Configure({desert});
    Play();
    ASSERT_TRUE(WaitForLevels(1));
    WriteFileAtomically(PersistentDataFolder() / "Manifests_Android/desert.manifest", "MD5: 0\nAssets:\n- wrong\n");
    Play();
    RunFrames(5);
    EXPECT_THAT(levels->files, ElementsAre("desert:dune.json"));
    // The bundle on disk is enough to restore the manifest; nothing is downloaded a second time.
    EXPECT_THAT(server.Requests("/files/"), SizeIs(1));
}

TEST_F(ThreadedLevelDownloads, AMissingConfigurationIsAskedForSixMoreTimes) {
    LevelResourceDownloader::Dbg = true;
    levels = GameObject::Create("levels").Add<Levels>();
    levels->FetchServerConfig("levels");
    const std::int64_t start = Time().Frame();
    for (int minute = 1; minute <= 7; ++minute) {
        ASSERT_TRUE(WaitUntil([&] { return !TakeLog().empty(); }));
        // Stops one frame short of the next full minute, whatever number of frames the wait has
        // used. So the first minute must show one request, the second two, up to seven in all.
        RunFrames(static_cast<int>(start + minute * FramesIn(60) - 1 - Time().Frame()));
        EXPECT_THAT(server.Requests(), SizeIs(minute));
    }
    // Time now passes the seventh full minute, and no further attempt may follow.
    EXPECT_FALSE(WaitUntil([&] { return !TakeLog().empty(); }, 0.5f));
}

TEST_F(ThreadedLevelDownloads, EndWithTheirComponent) {
    Configure({Publish("forest", forest), desert});
    // The server holds this reply back, so the component is destroyed while its download is under
    // way.
    server.Answer("/files/forest", {.body = forest, .held = true});
    Play();
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests("/files/").empty(); }));
    Destroy(levels->Object());
    RunFrames();
    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return Files().contains("Bundles_Android/forest.bundleaz"); }));
    RunAround(desert, 70);
    // The download itself finishes, but without the component no manifest is written and desert is
    // never begun.
    EXPECT_THAT(Files(), SizeIs(1));
}

TEST_F(ThreadedLevelDownloads, TheDriverListsWhatItsDownloaderHandsOver) {
    Configure({Publish("forest", forest)});
    // Outlives both runs, while the game process is a new one each time, so the second run starts
    // with what the first has stored.
    const TempFolder data;
    const json expected = json::parse(R"([{"name": "forest", "files": ["1.json", "2.json"]}])");
    for (int run = 0; run < 2; ++run) {
        ChildProcess game(CommandFor("volleyn-drive", {"--data-dir", data.Path(), "--overlay", options.overlayFolder}));
        const auto ask = [&game](const std::string& line) {
            game.WriteLine(line);
            const json answer = json::parse(game.ReadLine().value_or("null"));
            EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
            return answer;
        };
        ask("content levels");
        json manifests = json::array();
        for (int waits = 0; manifests.empty() && waits < 100; ++waits) {
            ask("wait 0.1");
            manifests = ask("levels")["manifests"];
        }
        EXPECT_EQ(manifests, expected) << "run " << run;
        // The second run finds the configuration and the bundle at home.
        EXPECT_THAT(server.Requests(), SizeIs(2)) << "run " << run;
    }
}

}  // namespace
}  // namespace volleyn
