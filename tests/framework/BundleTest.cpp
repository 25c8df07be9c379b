/*
 * Tests bundles from packing to unloading, and the manifests that list their files.
 * ThreadedBundles ships packed bytes as built-in files or serves them from the loopback server,
 * and collects what the asynchronous loads call back with. The Manifests tests need no bundle,
 * only text, and check parsing, the MD5 check and filtering.
 */
#include "framework/ContentTest.h"
#include "framework/content/AssetArray.h"
#include "framework/content/BundleFormat.h"
#include "framework/content/BundleManager.h"
#include "framework/content/BundleManifestLoader.h"
#include "platform/storage/FileStream.h"

namespace volleyn {
namespace {

using namespace testing;
using namespace BundleManifestLoader;

struct ThreadedBundles : ContentTest {
    void Ship(const std::string& name, ByteView bytes) {
        Overlay("Streaming/Bundles_Android/" + name + ".bundleaz", bytes);
    }

    BundleResourceBase Remote(const std::string& md5) const {
        return {"forest", server.Url("/forest"), md5, BundleResourceLocation::Remote};
    }

    void LoadAsync(const BundleResourceBase& res) {
        // The pointer is to the caller's argument, often a temporary, which is gone once this call
        // returns. The callback may come later and writes to the fixture.
        BundleManager::LoadBundleAsync(res.name, &res, [this](const auto& bundle) { received.push_back(bundle); });
    }

    std::vector<Asset<AssetBundle>> Receive(std::size_t count) {
        EXPECT_TRUE(WaitUntil([&] { return received.size() >= count; }));
        // Leaves the list empty, so that a test can call this again for its next batch.
        return std::exchange(received, {});
    }

    // Each asset's text is its own name, so a test can tell a right asset from a wrong one.
    const Bytes forest = Pack("forest", {"a.json", "deep/b.json"});
    std::vector<Asset<AssetBundle>> received;
};

TEST_F(ThreadedBundles, StayOpenUntilTheLastUserUnloads) {
    Ship("forest", forest);
    const auto bundle = BundleManager::LoadBundle("forest");
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->AssetNames(), ElementsAre("a.json", "deep/b.json"));
    EXPECT_EQ(BundleManager::LoadBundle("forest"), bundle);

    // Two loads have left two retains, so this unload leaves the bundle open and the next one
    // closes it. Closing with true also empties the assets already loaded, as the last check
    // shows.
    BundleManager::UnloadBundle("forest", true);
    const auto asset = bundle->LoadAsset("deep/b.json");
    EXPECT_EQ(asset->text, "deep/b.json");
    EXPECT_FALSE(bundle->LoadAsset("missing"));
    BundleManager::UnloadBundle("forest", true);
    EXPECT_FALSE(bundle->IsOpen());
    EXPECT_EQ(asset->text, "");
}

TEST_F(ThreadedBundles, MergedLoadsEachHoldARetain) {
    Ship("forest", forest);
    // Gives back its own retain inside the callback, while the second load is served by the same
    // bundle. That one must still find it open, and a single unload must then close it.
    BundleManager::LoadBundleAsync("forest", nullptr, [](auto&) { BundleManager::UnloadBundle("forest", true); });
    LoadAsync({"forest"});
    const auto bundle = Receive(1).at(0);
    EXPECT_TRUE(bundle->IsOpen());
    BundleManager::UnloadBundle("forest", false);
    EXPECT_FALSE(bundle->IsOpen());
}

TEST_F(ThreadedBundles, OpenOnlyUnderTheirOwnName) {
    // All three files hold a bundle packed as forest. Tags in brackets and the case of the letters
    // don't count against the name, but desert is another name and is refused.
    for (const char* name : {"[tmp]FOREST", "[tmp][new]forest", "desert"}) Ship(name, forest);
    EXPECT_TRUE(BundleManager::LoadBundle("[tmp]FOREST.bundleaz"));
    EXPECT_TRUE(BundleManager::LoadBundle("[tmp][new]forest"));
    EXPECT_FALSE(BundleManager::LoadBundle("desert"));
    EXPECT_EQ(Pack("forest", {"deep/b.json", "a.json"}), forest) << "so that packing again changes no MD5";
}

TEST_F(ThreadedBundles, ADamagedFileYieldsNoWrongAsset) {
    const auto file = PersistentDataFolder() / "damaged";
    const std::size_t leadIn = BundleFormat::LeadIn("forest");
    // Tries each position after the lead-in twice: the file cut off there, which must not open,
    // and the file with that one byte inverted. An inverted byte may go unnoticed on opening, but
    // must not lead to an asset with a wrong text.
    for (std::size_t at = leadIn; at < forest.size(); ++at) {
        FileStream(file, FileStream::Mode::Replace).Write(0, forest.substr(0, at));
        EXPECT_FALSE(AssetBundle::LoadFromFile(file, leadIn));

        Bytes garbled = forest;
        // Inverting all the bits makes sure that the byte differs, whatever it was.
        garbled[at] = static_cast<char>(~garbled[at]);
        FileStream(file, FileStream::Mode::Replace).Write(0, garbled);
        const auto bundle = AssetBundle::LoadFromFile(file, leadIn);
        if (const auto asset = bundle ? bundle->LoadAsset("a.json") : nullptr) {
            EXPECT_EQ(asset->text, "a.json") << at;
        }
    }
}

TEST_F(ThreadedBundles, AFileWithAnotherMd5IsDownloadedAgain) {
    // An older bundle lies where the download goes. Its MD5 differs from the one asked for, so it
    // must be replaced and not opened.
    WriteFileAtomically(BundleManager::GetRemoteBundlePath("forest"), Pack("forest", {"old.json"}));
    server.Answer("/forest", {.body = forest});
    LoadAsync(Remote(Cipher::HashMD5(forest)));
    LoadAsync(Remote(Cipher::HashMD5(forest)));
    const auto bundles = Receive(2);
    ASSERT_THAT(bundles, ElementsAre(NotNull(), bundles[0]));
    EXPECT_THAT(bundles[0]->AssetNames(), SizeIs(2));
    // The second load joined the first one's download: a single request served both, and both got
    // the same bundle.
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(ThreadedBundles, AMergedDownloadFailsWithAWrongMd5OnEitherSide) {
    server.Answer("/forest", {.body = forest});
    LoadAsync(Remote("wrong"));
    LoadAsync(Remote(""));
    // The load without an MD5 fails along with the wrong one, and the file isn't kept.
    EXPECT_THAT(Receive(2), ElementsAre(nullptr, nullptr));
    EXPECT_FALSE(exists(BundleManager::GetRemoteBundlePath("forest")));

    LoadAsync(Remote(""));
    LoadAsync(Remote("wrong"));
    // The other way round, only the load with the wrong MD5 fails. The order of the two callbacks
    // isn't fixed.
    EXPECT_THAT(Receive(2), UnorderedElementsAre(nullptr, NotNull()));
}

TEST_F(ThreadedBundles, WhatCannotBeLoadedCallsBackWithNull) {
    Ship("forest", forest);
    const std::string shipped = "file://" + BundleManager::GetLocalBundlePath("forest").string();
    // In turn: a file URL given as remote, no URL, a name that leads out of the folder, a location
    // with the value zero, and a bundle that was never shipped. Each must still call back, and
    // none may reach the server.
    LoadAsync({"forest", shipped, "", BundleResourceLocation::Remote});
    LoadAsync({"forest", "", "", BundleResourceLocation::Remote});
    LoadAsync({"../forest", server.Url("/forest"), "", BundleResourceLocation::Remote});
    LoadAsync({"forest", "", "", BundleResourceLocation{}});
    LoadAsync({"missing"});
    EXPECT_THAT(Receive(5), Each(nullptr));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

using Manifests = AppTest;

TEST_F(Manifests, ListOnlyTheEntriesAfterTheirHeading) {
    using Files = std::vector<std::string>;
    // The first dash comes before the heading, and -x has no space after its dash, so neither
    // counts. The MD5 is trimmed, but an entry keeps its carriage return.
    EXPECT_EQ(ParseManifest("n", "- early\nMD5:  abc \nAssets:\n- a\n-x\n- b\r\n", "abc"), (Files{"a", "b\r"}));
    EXPECT_EQ(ParseManifest("n", "MD5: \n- a\n", "abc"), Files{});
}

TEST_F(Manifests, OneOfAnotherMd5IsDeleted) {
    const auto path = PersistentDataFolder() / "forest.manifest";
    WriteFileAtomically(path, "MD5: abc\nAssets:\n- a\n");
    // An empty MD5 accepts the file whatever it states. This must come first, because the mismatch
    // below deletes the file.
    EXPECT_TRUE(LoadBundleManifestFormFile("forest", path, ""));
    EXPECT_FALSE(LoadBundleManifestFormFile("forest", path, "def"));
    EXPECT_THAT(TakeLog(), ElementsAre("Unmatched md5: name=forest md5=abc fileMD5=def"));
    EXPECT_FALSE(exists(path));
}

TEST_F(Manifests, ComeFromAnArrayAndAreFiltered) {
    AssetArray array;
    array.m_Objects = {Ref(GameObject::Create("other")),
                       std::make_shared<TextAsset>("forest.bundleaz", "Assets:\n- x/a.png\n- b.txt\n- x/hd.png\n")};
    // One slot per object, with null for the text asset, which is no game object.
    EXPECT_THAT(array.GameObjects(), ElementsAre(IsTrue(), IsFalse()));
    auto items = LoadBundleManifests(&array);
    // Keeps what matches the first pattern but not the second: b.txt fails the first, x/hd.png
    // falls to the second, and x/a.png remains.
    FilterFiles(items, "png$", "hd");
    ASSERT_THAT(items, SizeIs(1));
    EXPECT_EQ(items[0].name, "forest");
    EXPECT_THAT(items[0].filteredFiles, ElementsAre("x/a.png"));
    EXPECT_THAT(items[0].filteredFileNames, ElementsAre("a"));
}

}  // namespace
}  // namespace volleyn
