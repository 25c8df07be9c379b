/*
 * Stores layouts of a panel for several screen ratios and checks which of them, or which blend of
 * two, a given screen gets. Copy saves the current rectangle under an index, Apply brings one
 * back, and Adapt picks by the screen's shape.
 */
#include "framework/widgets/ScreenAdapter.h"
#include "support/CanvasTest.h"

namespace volleyn {
namespace {

using ScreenShapes = CanvasTest;

TEST_F(ScreenShapes, AnAdapterBlendsTheSnapshotsAroundTheScreensShapeOnce) {
    // The snapshot for each ratio is as wide as a hundred times its index.
    const struct {
        // In the second case the screen lies between snapshots 2 and 4, and 348.15 is about 74% of
        // the way from 200 to 400. A shape beyond the stored ones takes the nearest.
        IVec2 screen;
        std::vector<int> stored;
        float width;
    } cases[] = {
        {{1920, 1080}, {2, 3}, 200},    {{2160, 1080}, {0, 2, 4}, 348.15f}, {{1080, 2340}, {7, 9}, 900},
        {{1080, 2160}, {7, 9}, 857.7f}, {{1000, 1000}, {3, 5}, 300},        {{1080, 1920}, {2}, 1},
        {{100, 1000}, {5, 7}, 700},
    };
    for (const auto& [screen, stored, width] : cases) {
        Screen::SetSize(screen);
        auto& adapter = Put<ScreenAdapter>(*canvas, "panel", {}, {});
        RectTransform& rect = adapter.Object().Rect();
        for (const int index : stored) {
            rect.SetSizeDelta({100 * index, 50});
            adapter.Copy(index);
        }
        // A width of 1 matches no snapshot, so it shows when nothing was applied.
        rect.SetSizeDelta({1, 1});
        RunFrames();
        // The screen is turned after the first adaptation, and a further Adapt must leave the
        // width as it was.
        Screen::SetSize({screen.y, screen.x});
        adapter.Adapt();
        EXPECT_NEAR(rect.Size().x, width, 0.1f) << screen.x << " x " << screen.y;
    }
}

TEST_F(ScreenShapes, ASnapshotIsAppliedUntilItIsCleared) {
    auto& adapter = Put<ScreenAdapter>(*canvas, "panel", {30, 40}, {200, 100});
    RectTransform& rect = adapter.Object().Rect().SetAnchors({0, 0}, {1, 0.5f}).SetPivot({0, 1});
    const Rect before = Canvas::ScreenRect(adapter.Object());
    adapter.m_Infos.resize(3);
    adapter.Copy(2);
    EXPECT_EQ(std::ssize(adapter.m_Infos), ScreenAdapter::N);

    rect.SetPivot({1, 0}).Stretch();
    adapter.Apply(2);
    EXPECT_EQ(Canvas::ScreenRect(adapter.Object()), before);
    EXPECT_EQ(adapter.Object().LocalScale(), Vec3(1, 1, 0));

    adapter.Clear(2);
    adapter.Apply(2);
    EXPECT_THAT(TakeLog(), testing::ElementsAre("No Value for 16:9\t in panel"));
}

}  // namespace
}  // namespace volleyn
