/*
 * Follows pictures from loading through packing and caching to the screen, where they are compared
 * with their source pixel by pixel. Packing splits a picture into a main and a smaller second
 * texture on a worker, so those tests wait until Compressing turns false. Items are shared and
 * counted: TextureManager drops one a frame after its last release, and sItemCount reveals any
 * that were left behind. The remaining tests cover the material helpers and what happens when
 * loading or packing is interrupted.
 */
#include "core/tasks/AsyncTaskScheduler.h"
#include "framework/resources/ChromaPack.h"
#include "framework/resources/MaterialUtil.h"
#include "framework/resources/TextureLoadTask.h"
#include "framework/resources/TextureManager.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/ui/RawImage.h"
#include "support/CanvasTest.h"

namespace volleyn {
namespace {

using Item = TextureManager::Item;
using testing::ElementsAre;
using testing::Pair;

/// Hues that drift, under a chequer of light and dark that only smoothing evens out.
Bitmap Picture(IVec2 size, PixelFormat format = PixelFormat::RGB24) {
    Bitmap picture(size, format);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 at = Vec2(x, y) / Vec2(size);
            const Vec3 hue{at.x, at.y, 1 - at.x * at.y};
            // Squares of 3 by 3 pixels alternate between the plain hue and one lighter by 0.2.
            // Scaling the hue by 0.8 first keeps the sum within 1.
            picture.SetPixel({x, y}, {hue * 0.8f + ((x / 3 + y / 3) % 2 ? 0.2f : 0), 1});
        }
    }
    return picture;
}

// Weights of 1, 2, 1 in both directions give the centre 4, its sides 2 and its corners 1, which
// sum to 16. The neighbours are read without a check, so the position must not lie on the border.
Vec3 Smoothed(const Bitmap& picture, IVec2 at) {
    Vec3 sum{};
    for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) {
            sum += Vec3(picture.Pixel(at + IVec2(dx, dy))) * static_cast<float>((dx ? 1 : 2) * (dy ? 1 : 2));
        }
    }
    return sum / 16.0f;
}

Vec3 Grey(Vec3 color) {
    return Vec3(glm::dot(color, Vec3(0.299f, 0.587f, 0.114f)));
}

Item NewItem(const char* key, Bitmap picture, bool compress = false, bool fromResource = false) {
    return std::make_shared<TextureItem>(key, std::make_shared<Texture>(std::move(picture)), compress, false,
                                         fromResource);
}

class TextureCache : public CanvasTest {
protected:
    /// Draws the item pixel for pixel in the screen's lower left corner.
    Bitmap Shown(const TextureItem& item, bool greyscale) {
        auto& image = canvas->AddChild("picture").Add<RawImage>();
        image.texture = item.MainTexture();
        item.UpdateMaterial(image.material, greyscale);
        // Dividing by the scale factor turns pixels into canvas units, so that one texel covers
        // one pixel of the screenshot.
        image.Object().Rect().SetAnchor({0, 0}).SetOffsets({}, Vec2(image.texture->Size()) / Canvas::ScaleFactor());
        return Screenshot();
    }

    /// The largest difference in any channel, in steps of a byte, away from the picture's edges.
    template <class Expected>
    static float WorstError(const Bitmap& shown, IVec2 size, Expected expected) {
        // Leaves out the border, where packing draws its white frame and where Smoothed would read
        // outside the picture.
        constexpr int kEdge = 4;
        float worst = 0;
        for (int y = kEdge; y < size.y - kEdge; ++y) {
            for (int x = kEdge; x < size.x - kEdge; ++x) {
                const Vec3 error = glm::abs(Vec3(shown.Pixel({x, y})) - expected(IVec2(x, y))) * 255.0f;
                worst = std::max({worst, error.r, error.g, error.b});
            }
        }
        return worst;
    }
};

class TextureCacheThreads : public TextureCache {
protected:
    void Load(const std::filesystem::path& file) {
        // Runs once per load that succeeds, so the order and number of entries in loads show who
        // was answered.
        const auto note = [this](Item item, bool isDuplicate) { loads.emplace_back(item, isDuplicate); };
        std::make_shared<TextureLoadTask>("key", file.string(), true, false, false, note)->StartLoad();
    }

    std::vector<std::pair<Item, bool>> loads;
};

TEST_F(TextureCache, AReleasedItemGoesNextFrameUnlessItIsRetainedAgain) {
    TextureManager cache("test");
    Item kept = NewItem("kept", Picture({4, 4})), dropped = NewItem("dropped", Picture({4, 4}));
    const Asset<Texture> pixels = dropped->MainTexture();
    // A copy, because SetTexture can redirect the variable it is given to another item, as the
    // next test shows.
    for (Item item : {kept, dropped}) {
        EXPECT_FALSE(cache.SetTexture(item, false));
        item->Retain();
        cache.ReleaseTexture(item->Key());
        // One release more than there were retains. It must neither remove the item at once nor
        // upset the Retain that rescues the other one below.
        cache.ReleaseTexture(item->Key());
    }
    kept->Retain();
    EXPECT_EQ(cache.GetTexture("dropped"), dropped);
    RunFrames();
    EXPECT_EQ(cache.GetTexture("dropped"), nullptr);
    // The test still holds the texture, but its pixels have been given up and a single one
    // remains.
    EXPECT_EQ(pixels->Size(), IVec2(1));
    EXPECT_EQ(cache.GetTexture("kept"), kept);

    // Clearing, retaining and releasing an item that is already gone must not count it down a
    // second time. The remaining 1 is the kept item.
    dropped->Clear();
    dropped->Retain();
    dropped->Release();
    EXPECT_EQ(TextureItem::sItemCount.Value(), 1);
}

TEST_F(TextureCache, ASecondItemOfAKeyGivesWayUnlessItMayReplace) {
    TextureManager cache("test");
    Item first = NewItem("key", Picture({4, 4})), second = NewItem("key", Picture({4, 4}), false, true);
    const Asset<Texture> resource = second->MainTexture();
    cache.SetTexture(first, false);
    // True means that the key was taken: the new item is discarded and the variable now points to
    // the cached one.
    EXPECT_TRUE(cache.SetTexture(second, false));
    EXPECT_EQ(second, first);
    EXPECT_EQ(TextureItem::sItemCount.Value(), 1);
    // The discarded item was marked as coming from a resource, so its texture keeps its size,
    // unlike the released one in the test before.
    EXPECT_EQ(resource->Size(), IVec2(4));

    Item third = NewItem("key", Picture({1, 1}), true);
    // A picture of one pixel is not packed, even though packing was asked for.
    EXPECT_FALSE(third->Compressing() || cache.SetTexture(third, true));
    EXPECT_EQ(cache.GetTexture("key"), third);
    EXPECT_THROW(NewItem("", Picture({1, 1})), std::invalid_argument);
}

TEST_F(TextureCache, APictureWithAlphaIsCopiedAndShownInGreyOnRequest) {
    const Bitmap source = Picture({40, 30}, PixelFormat::RGBA32);
    const Item item = NewItem("key", source, true);
    // Pictures with alpha are not packed, so the item is ready at once, without a wait.
    EXPECT_FALSE(item->Compressing() || item->MainTexture()->IsReadable());
    EXPECT_LT(WorstError(Shown(*item, true), source.Size(), [&](IVec2 at) { return Grey(source.Pixel(at)); }), 1.5f);

    // By now only the GPU has the pixels.
    const Asset<Texture> copy = MaterialUtil::CopyNonReadableTexture(*item->MainTexture(), false, true);
    EXPECT_TRUE(std::ranges::equal(copy->Pixels().Bytes(), source.Converted(PixelFormat::RGB24).Bytes()));
    EXPECT_THROW(ChromaPack(*item->MainTexture(), false), std::invalid_argument);
}

TEST_F(TextureCache, ARenderingModeUndoesTheOneBefore) {
    const Asset<Material> material = Material::Create("Lit");
    MaterialUtil::SetMaterialRenderingMode(*material, RenderingMode::Fade);
    EXPECT_THAT(material->Keywords(), ElementsAre("_ALPHABLEND_ON"));
    EXPECT_EQ(Vec3(material->GetInt("_SrcBlend"), material->GetInt("_DstBlend"), material->GetInt("_ZWrite")),
              Vec3(5, 10, 0));
    // Going back to opaque has to remove the keyword, switch depth writing on again and hand the
    // queue back to the shader, or traces of the fade would remain.
    MaterialUtil::SetMaterialRenderingMode(*material, RenderingMode::Opaque);
    EXPECT_TRUE(material->Keywords().empty() && material->GetInt("_ZWrite") == 1);
    EXPECT_EQ(material->renderQueue, RenderQueue::kFromShader);
}

TEST_F(TextureCache, APackedPictureIsShownAsItsSmoothedSourceInColourAndInGrey) {
    const Bitmap source = Picture({201, 151});
    const Item item = NewItem("key", source, true);
    ASSERT_TRUE(WaitUntil([&] { return !item->Compressing(); }));
    // The size is that of the packed picture, which has lost the odd column and row of the source.
    const IVec2 size = item->MainTexture()->Size();
    const float inColor = WorstError(Shown(*item, false), size, [&](IVec2 at) { return Smoothed(source, at); });
    const float inGrey = WorstError(Shown(*item, true), size, [&](IVec2 at) { return Grey(Smoothed(source, at)); });
    EXPECT_LT(inColor, 3);
    EXPECT_LT(inGrey, 1.5f);
}

TEST_F(TextureCacheThreads, PackingLeavesOutOddEdgesAndFramesThePictureInWhite) {
    const Item odd = NewItem("odd", Picture({101, 75}), true), even = NewItem("even", Picture({100, 74}), true);
    ASSERT_TRUE(WaitUntil([&] { return !odd->Compressing() && !even->Compressing(); }));
    // Odd sizes are rounded down to even ones, 101 × 75 to 100 × 74, so that the second texture
    // can be exactly half as large each way.
    EXPECT_EQ(odd->MainTexture()->Size(), IVec2(100, 74));
    EXPECT_EQ(odd->SecondTexture()->Size(), IVec2(50, 37));

    // An alpha of 1 in the main texture marks white. The last column has the mark for the even
    // picture but not for the odd one.
    const auto isWhite = [](const Item& item, IVec2 at) { return item->MainTexture()->ReadBack().Pixel(at).a == 1; };
    for (const IVec2 at : {IVec2(0, 30), IVec2(50, 0), IVec2(50, 73)}) EXPECT_TRUE(isWhite(odd, at));
    EXPECT_FALSE(isWhite(odd, {99, 30}));
    EXPECT_TRUE(isWhite(even, {99, 30}));
}

TEST_F(TextureCacheThreads, AnItemMayGoWhileItIsBeingPacked) {
    const Item cleared = NewItem("cleared", Picture({300, 300}), true);
    // Cleared while the worker may still be packing: the result must be dropped when it arrives,
    // so Compressing ends and no texture appears.
    cleared->Clear();
    NewItem("forgotten", Picture({2, 2}), true);
    ASSERT_TRUE(WaitUntil([&] { return !cleared->Compressing(); }));
    EXPECT_EQ(cleared->MainTexture(), nullptr);
    // Nobody keeps this item, and nothing waits for it, so the app may shut down with the packing
    // still under way.
    NewItem("running at the shut-down", Picture({600, 600}), true);
}

TEST_F(TextureCacheThreads, ASavedPictureLoadsOnceForAllWhoAskAndABadOneForNobody) {
    const auto photo = PersistentDataFolder() / "photos/photo.jpg", junk = PersistentDataFolder() / "junk.jpg";
    const RoutineHandle saving = AsyncTaskScheduler::StartCoroutineStatic(
        MaterialUtil::SaveTextureToJPG(std::make_shared<Texture>(Picture({64, 48})), photo, 90));
    ASSERT_TRUE(WaitUntil([&] { return !saving; }));
    WriteFileAtomically(junk, "no picture");

    // The bad and the absent file go first and must give no callback. The two loads of the photo
    // share one item, and the second is told that it is a duplicate.
    for (const auto& file : {junk, PersistentDataFolder() / "absent.jpg", photo, photo}) Load(file);
    ASSERT_TRUE(WaitUntil([&] { return !loads.empty(); }));
    const Item item = loads.front().first;
    EXPECT_THAT(loads, ElementsAre(Pair(item, false), Pair(item, true)));
    EXPECT_EQ(item->SecondTexture()->Size(), IVec2(32, 24));
}

TEST_F(TextureCacheThreads, ALoadThatIsCancelledWhilePackingLeavesNoItemBehind) {
    const auto photo = PersistentDataFolder() / "photo.png";
    WriteFileAtomically(photo, Picture({600, 600}).EncodePng());
    Load(photo);
    // The count rises when the item is created, which is the moment to cancel, as a large picture
    // takes a while to pack.
    ASSERT_TRUE(RunUntil([] { return TextureItem::sItemCount.Value() == 1; }));
    AsyncTaskScheduler::CancelTask("file://" + photo.string());
    RunFrames(2);
    // Packing may still finish before the cancellation. Then one load was answered and one item
    // lives; otherwise both numbers are 0.
    EXPECT_EQ(TextureItem::sItemCount.Value(), static_cast<int>(loads.size()));
}

}  // namespace
}  // namespace volleyn
