/*
 * Drives a RecyclerView through a simulated canvas and compares what stands on the screen with
 * places worked out independently from the adapter's data. The Build helpers throw away the
 * previous list and make a new one, so a test can run several set-ups in a row. Expected
 * rectangles come from InLine or from a lambda, and ExpectItems matches them against the live
 * views, while DragThrough repeats that match at each scroll offset. Layout happens in later
 * frames, so most steps run frames between a change and its check.
 */
#include "core/util/MathUtil.h"
#include "framework/NumberList.h"
#include "framework/recycler/GridLayoutManager.h"
#include "framework/recycler/LinearLayoutManager.h"
#include "framework/recycler/ListBuilder.h"
#include "support/CanvasTest.h"

namespace volleyn::RecyclerView {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Grid = GridLayoutManager;

// Three of BuildGrid's cells, 200 wide each, fill this width exactly, which leaves the grid
// nothing to scroll sideways.
constexpr Vec2 kViewSize{600, 800};
constexpr float kSpacing = 10;

class List : public CanvasTest {
protected:
    // Destroys the list of an earlier call first, so references to its manager, views or content
    // must not be used after the next Build. No frame runs in here: the caller can still change
    // settings, or ask for a scroll, before the first layout.
    template <class Manager>
    Manager& Build(int count, bool vertical = true) {
        DestroyImmediate(object);
        object = canvas->AddChild("list", [=](GameObject& made) {
            made.Rect().SetSizeDelta(kViewSize);
            BuildListWith<Manager>(made, vertical);
        });
        list = object->Require<RecyclerView>();
        list->SetAdapter(adapter = std::make_shared<NumberAdapter>(count));
        return *object->GetInChildren<Manager>();
    }

    // The two frames let the list lay itself out, so a test can look at the views as soon as this
    // returns.
    LinearLayoutManager& BuildLine(int count, bool vertical = true) {
        auto& line = Build<LinearLayoutManager>(count, vertical);
        line.SetVertical(vertical);
        line.SetSpacing(kSpacing);
        RunFrames(2);
        return line;
    }

    // Runs no frames, unlike BuildLine, so that corner, zigzag or constraint count can still be
    // set before the first layout.
    Grid& BuildGrid(int count) {
        Grid& grid = Build<Grid>(count);
        grid.SetConstraint(Grid::Constraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        grid.SetCellSize({200, 100});
        return grid;
    }

    Rect Viewport() const { return list->m_ScrollRect->Viewport(); }
    GameObject& Content() const { return list->m_ScrollRect->content->Object(); }
    GameObject& View(int position) const { return *list->GetActiveView(position)->GetGameObject(); }

    /// Measured as the viewport is.
    static Rect PlaceOf(GameObject& view) {
        // Offsets grow upwards and the viewport is measured downwards, so the y of the top edge is
        // negated. The result is the upper left corner, to which the size is added.
        const Vec2 corner{view.Rect().OffsetMin().x, -view.Rect().OffsetMax().y};
        return {corner, corner + view.Rect().Size()};
    }

    /// Where an item of BuildLine belongs.
    Rect InLine(int position, int axis = 1) const {
        Rect place{{0, 0}, kViewSize};
        // Starting one spacing before zero cancels the spacing added in the first round: item 0
        // begins at -10 + 10 = 0. Item 1 then begins at the length of item 0 plus 10. The other
        // axis keeps the full extent of the view.
        place.max[axis] = -kSpacing;
        for (int i = 0; i <= position; ++i) {
            place.min[axis] = place.max[axis] + kSpacing;
            place.max[axis] = place.min[axis] + (adapter->GetItemViewType(i) == 1 ? NumberAdapter::kHeaderLength
                                                                                  : NumberAdapter::kRowLength);
        }
        return place;
    }

    /// The screen shows each item that belongs in the viewport once, in its place and on its kind of view.
    void ExpectItems(const std::function<Rect(int)>& placeOf) {
        // A multimap keeps two views that show the same text apart. Each expected item takes one
        // view out, so a duplicate, or a view of an item that belongs elsewhere, is left over and
        // fails the last check.
        std::multimap<std::string, GameObject*> shown;
        for (GameObject* view : Content().Children()) {
            // Views outside the screen or without children are passed over, so spare views may
            // stay under the content without failing the test.
            if (IsOnScreen(*view) && view->ChildCount() > 0)
                shown.emplace(view->GetInChildren<Text>()->GetText(), view);
        }
        for (int position = 0; position < adapter->GetItemCount(); ++position) {
            if (!MathUtil::RectIntersect(placeOf(position), Viewport())) continue;
            const auto view = shown.extract(std::to_string(adapter->datas[position]));
            // A fatal assertion leaves just this function, not the test that called it.
            // DragThrough therefore asks HasFailure before it takes another step.
            ASSERT_TRUE(view) << "item " << position << " at the offset " << Viewport().min.y;
            EXPECT_EQ(PlaceOf(*view.mapped()), placeOf(position));
            EXPECT_THAT(view.mapped()->name, HasSubstr(adapter->GetItemViewType(position) == 1 ? "Header" : "Row"));
        }
        EXPECT_THAT(shown, testing::IsEmpty());
    }

    void ExpectLine() {
        ExpectItems([this](int position) { return InLine(position); });
    }

    /// Drags to the far end and back, in steps that meet every edge of an item exactly.
    void DragThrough(Vec2 direction, const std::function<Rect(int)>& placeOf) {
        // Without inertia the content moves with the finger alone, so the offset is settled when
        // ExpectItems looks at it.
        list->m_ScrollRect->inertia = false;
        Press(At(0, 0));
        Vec2 finger{};
        for (const float way : {1, -1}) {
            const Rect first = Viewport();
            // The loop ends when a move no longer changes the viewport, which means that the end
            // is reached. The empty rectangle in before differs from any real viewport, so each
            // way gets at least one step.
            for (Rect before{}; std::exchange(before, Viewport()) != Viewport() && !HasFailure();) {
                // Steps of 10 divide both the spacing of 10 and the grid's cell height of 100. The
                // step away from the point of the press is 20.
                finger += direction * way * (finger == Vec2(0) ? 20.0f : 10.0f);
                Move(At(finger.x, finger.y));
                ExpectItems(placeOf);
            }
            // The whole way must equal the content's size less the view's: a grid of 34 rows is
            // 3400 high and travels 3400 - 800 = 2600. The absolute value serves both directions,
            // and across the scroll axis both sides are 0.
            EXPECT_EQ(glm::abs(Viewport().min - first.min), Content().Rect().Size() - kViewSize);
        }
        Release();
    }

    Ref<GameObject> object;
    Ref<RecyclerView> list;
    // Shared with the list, so that a test can edit the data in place and then tell the list about
    // it. InLine and ExpectItems read the same data, so expectations follow an edit at once.
    std::shared_ptr<NumberAdapter> adapter;
};

TEST_F(List, ALineShowsTheRightItemsAtEveryOffset) {
    for (const int axis : {1, 0}) {
        BuildLine(100, axis == 1);
        // The content ends where its last item ends, with no spacing behind it.
        EXPECT_EQ(Content().Rect().Size()[axis], InLine(99, axis).max[axis]);
        DragThrough(axis == 1 ? Vec2(0, 1) : Vec2(-1, 0), [&](int position) { return InLine(position, axis); });
        // A hundred items pass by, yet fewer than 22 views exist at the end, because views are
        // reused instead of made per item.
        EXPECT_LT(Content().ChildCount(), 22);
    }
}

TEST_F(List, AGridShowsTheRightItemsAtEveryOffsetFromAnyCorner) {
    for (const auto corner : {Grid::Corner::UpperLeft, Grid::Corner::LowerRight}) {
        for (const bool zigZag : {false, true}) {
            Grid& grid = BuildGrid(100);
            grid.SetStartCorner(corner);
            grid.SetZigZag(zigZag);
            RunFrames(2);
            DragThrough({0, 1}, [&](int position) {
                // Zigzag mirrors every second row: position 3 is in row 1 and goes to column 2
                // instead of 0. From the lower right corner both axes are mirrored, and 100 items
                // in threes make rows 0 to 33, so position 0 lands in column 2 of row 33.
                const int row = position / 3, column = zigZag && row % 2 == 1 ? 2 - position % 3 : position % 3;
                const Vec2 cell = corner == Grid::Corner::UpperLeft ? Vec2(column, row) : Vec2(2 - column, 33 - row);
                return Rect{cell * grid.CellSize(), (cell + 1.0f) * grid.CellSize()};
            });
        }
    }
}

TEST_F(List, AGridThatCannotScrollWarnsAndShowsNothing) {
    // Build is called directly because BuildGrid would set the fixed column count whose absence is
    // tested here.
    Build<Grid>(10);
    RunFrames(2);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
    EXPECT_THAT(TakeLog(), Contains("GridLayoutManager.CanScroll: vertical=True startAxis=Horizontal(Should be "
                                    "Horizontal) constraint=Flexible(Should be FixedColumnCount)"));
}

TEST_F(List, ChangesOfDataAndLayoutReachTheViewsThatAreShown) {
    auto& line = BuildLine(50);
    std::ranges::reverse(adapter->datas);
    list->SetAdapterDataChanged(true);
    RunFrames(2);
    ExpectLine();

    adapter->datas[1] = 101;
    // With false the view must be right without a frame in between, while the same call with true
    // is given two frames.
    list->SetAdapterDataItemChanged(1, false);
    ExpectLine();
    adapter->datas[1] = 100;
    list->SetAdapterDataItemChanged(1, true);
    RunFrames(2);
    ExpectLine();

    line.SetSpacing(50);
    RunFrames(2);
    // InLine assumes kSpacing and can't be used after this change. Item 0 is 100 long, and the new
    // spacing of 50 puts item 1 at 150.
    EXPECT_EQ(PlaceOf(View(1)).min.y, 150);

    adapter->overrideItemCount = 0;
    list->SetAdapterDataChanged(true);
    RunFrames(2);
    // The end is exclusive: it is 0 for an empty list, and 1000 further down for a list of 1000.
    // With no items ExpectLine just checks that no view is left on the screen.
    EXPECT_EQ(list->refreshedPositionEnd, 0);
    ExpectLine();
}

TEST_F(List, AScrollToAnItemWaitsForTheLayoutAndEndsCentred) {
    // Build runs no frames, so the scroll is asked for before the list has been laid out and has
    // to be kept until then.
    Build<LinearLayoutManager>(1000).SetSpacing(kSpacing);
    list->ScrollToItem(100, true);
    RunSeconds(0.5f);
    EXPECT_GT(Viewport().min.y, 1000);
    // Half a second in, the list has moved by more than 1000 but has not reached the item, which
    // shows that it travels and does not jump.
    EXPECT_TRUE(list->IsItemBelowViewport(100, true));
    RunSeconds(2);
    EXPECT_NEAR(Viewport().Center().y, InLine(100).Center().y, 0.1f);
    // The same item counts as above the viewport with false and not with true, so the flag must be
    // chosen with care for items at the edge.
    EXPECT_TRUE(list->IsItemAboveViewport(97, false));
    EXPECT_FALSE(list->IsItemAboveViewport(97, true));
    ExpectLine();

    // Positions outside the data are brought into range: -3 ends at the very top. A position of
    // 5000 ends with the last of the 1000 items refreshed, even though the data is reported as
    // changed before the scroll has run.
    list->ScrollToItem(-3, true);
    RunSeconds(2);
    EXPECT_EQ(Viewport().min.y, 0);
    list->ScrollToItem(5000, false);
    list->SetAdapterDataChanged(true);
    RunFrames(3);
    EXPECT_EQ(list->refreshedPositionEnd, 1000);

    // Centring the last item of such a short list must not pull the content away from its start.
    BuildLine(2);
    list->ScrollToItem(1, true);
    RunFrames(2);
    EXPECT_EQ(Viewport().min.y, 0);
}

TEST_F(List, AShortScrollEndsAlsoWhereFloatsAreCoarse) {
    // One column of 100,000 cells is 10,000,000 high. Near item 50,000 a float moves in steps of
    // 0.5, and near item 99,970 in steps of 1, so a scroll that waited for its exact target might
    // never finish.
    BuildGrid(100'000).SetConstraintCount(1);
    for (const int item : {30, 50'000, 99'970}) {
        list->ScrollToItem(item, false);
        RunFrames(3);
        list->ScrollToItem(item + 1, true);
        RunSeconds(3);
        // Goes back to the top by hand. A smooth scroll that was still running would pull the list
        // away again within the next frames.
        list->m_ScrollRect->SetNormalizedPosition({0, 1});
        RunFrames(3);
        EXPECT_EQ(Viewport().min.y, 0) << "the scroll to " << item << " still holds the list";
    }
}

TEST_F(List, DelayedRefreshesCollapseAndAnImmediateOneVoidsThem) {
    BuildLine(10);
    int refreshes = 0;
    list->onRefreshed = [&](RecyclerView&) { ++refreshes; };
    list->Refresh(true);
    list->Refresh(true);
    RunFrames(2);
    // Two delayed requests before the next frame make one refresh. The immediate one below adds
    // one more and takes the pending one with it, hence 2 and not 3.
    EXPECT_EQ(refreshes, 1);
    list->Refresh(true);
    list->Refresh();
    RunFrames(2);
    EXPECT_EQ(refreshes, 2);

    // The list goes away with a refresh still pending. The frames that follow are the check, as
    // the refresh must not reach the destroyed list.
    list->Refresh(true);
    DestroyImmediate(object);
    RunFrames(2);
}

TEST_F(List, AMovedItemTravelsFromItsOldPlaceAndAllSettle) {
    for (const auto& [from, to] : {std::pair{29, 12}, {12, 29}}) {
        BuildLine(60);
        GameObject& effect = *(list->m_MovingItemEffect = Content().AddChild("effect"));
        // Taken before the data changes, since InLine adds up the lengths of the items as the
        // adapter has them at that moment.
        const Rect oldPlace = InLine(from);
        adapter->datas.erase(adapter->datas.begin() + from);
        adapter->datas.insert(adapter->datas.begin() + to, from);
        list->SetAdapterDataChanged(true);
        RunFrames(2);

        // The data is already in its new order, and MoveItem takes the new position first, then
        // the old one. It puts the view back at its old place and lets it travel from there.
        list->MoveItem(to, from);
        RunFrames(2);
        EXPECT_EQ(PlaceOf(View(to)), oldPlace);
        // About halfway through the move: the view is enlarged, near the middle between its two
        // places, last among its siblings and followed by the viewport. The effect shows just for
        // a move to a lower position, as from 29 to 12.
        RunSeconds(1.4f);
        EXPECT_FLOAT_EQ(View(to).LocalScale().x, 1.15f);
        EXPECT_NEAR(PlaceOf(View(to)).min.y, (oldPlace.min.y + InLine(to).min.y) / 2, 100);
        EXPECT_NEAR(Viewport().Center().y, PlaceOf(View(to)).Center().y, 0.1f);
        EXPECT_EQ(Content().Children().back(), &View(to));
        EXPECT_EQ(effect.IsActive(), to < from);

        RunSeconds(1.7f);
        EXPECT_EQ(View(to).LocalScale(), Vec3(1));
        EXPECT_FALSE(effect.IsActive());
        EXPECT_NEAR(Viewport().Center().y, InLine(to).Center().y, 0.1f);
        ExpectLine();
    }
}

TEST_F(List, AMoveThatIsCutShortLeavesEveryItemInPlace) {
    // The lambdas reach list and object through the fixture, so each acts on the list that the
    // loop has just built.
    const std::function<void()> interruptions[] = {
        [&] { list->SetAdapterDataChanged(false); },
        [&] {
            object->SetActive(false);
            object->SetActive(true);
        },
        [&] {
            list->MoveItem(23, 20);
            RunSeconds(1.2f);
        },
    };
    for (const auto& interrupt : interruptions) {
        BuildLine(60);
        list->MoveItem(21, 24);
        RunSeconds(0.5f);
        interrupt();
        // No data was moved in this test, so whatever cut the move short, the items must be back
        // in their plain order and at full scale.
        RunFrames(2);
        ExpectLine();
        for (const GameObject* view : Content().Children()) EXPECT_EQ(view->LocalScale(), Vec3(1));
    }
    list->MoveItem(21, 24);  // The application may end during one, too.
}

TEST_F(List, SortsItsViewsByTheirNumberedNames) {
    // Starts empty so that no view exists before sorting is switched on.
    BuildLine(0);
    list->m_SortItemsByName = true;
    list->SetAdapter(adapter = std::make_shared<NumberAdapter>(100));
    RunFrames(2);
    // Scrolling forward and then part of the way back reuses views at both ends, so the order in
    // which they were made no longer matches their positions.
    Wheel(At(0, 0), {0, -30});
    Wheel(At(0, 0), {0, 26});
    // The number is padded to four digits, which makes the order of the strings agree with that of
    // the numbers: "Row#0007" comes before "Row#0010".
    EXPECT_EQ(View(7).name, "Row#0007");
    EXPECT_TRUE(std::ranges::is_sorted(Content().Children(), {}, &GameObject::name));
}

TEST_F(List, RefusesWhatItCannotWorkWith) {
    const auto expectError = [](auto call, const char* message) {
        EXPECT_THAT(call, ThrowsMessage<std::exception>(message));
    };
    BuildLine(10);
    RectTransform& content = Content().Rect();
    expectError([&] { adapter->CreateViewHolder(content, 2); }, "viewType=2 >= mPrefabs.Length=2");
    expectError([&] { adapter->CreateViewHolder(content, -1); }, "no prefab for viewType=-1");
    // The refused Grid stays on the content. It is still there when the component "second" below
    // is given the same ScrollRect.
    expectError([&] { list->SetLayoutManager(Content().Add<Grid>()); },
                "LayoutManager should not be attached to the ScrollRect's Content.");
    list->m_ScrollRect->horizontal = true;
    expectError([&] { list->Refresh(); }, "Scroll both vertically and horizontally is not supported now.");

    Recycler recycler;
    ViewHolder holder;
    // The first call must be accepted; putting the same holder in a second time is the error.
    recycler.PutRecycledView(&holder, false);
    expectError([&] { recycler.PutRecycledView(&holder, false); }, "this view holder already exist");

    canvas->AddChild("bare").Add<RecyclerView>();
    canvas->AddChild("second", [&](GameObject& made) { made.Add<RecyclerView>().m_ScrollRect = list->m_ScrollRect; });
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("ScrollRect is null."), HasSubstr("doesn't need Layout Group.")));
}

TEST_F(List, WithoutAListAManagerLaysOutItsChildren) {
    auto& row = Put<LinearLayoutManager>(*canvas, "row", {}, {500, 100});
    row.SetVertical(false);
    row.SetPadding({.left = 10, .right = 30, .top = 20});
    row.SetSpacing(20);
    row.SetChildForceExpandWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildAlignment(Alignment::MiddleRight);
    auto& first = Put<LayoutElement>(row.Object(), "first", {}, {0, 40});
    auto& second = Put<LayoutElement>(row.Object(), "second", {}, {0, 60});
    first.width = {.minimum = 50, .preferred = 150};
    second.width = {.minimum = 100};
    RunFrames();
    // Preferred widths need 150 + 20 + 100 = 270 of the 460 inside the padding. Aligned right, the
    // second child ends at 500 - 30 = 470 and the first spans 200 to 350. In height the child of
    // 40 is centred between 20 and 100, so it spans 40 to 80.
    EXPECT_EQ(PlaceOf(first.Object()), (Rect{{200, 40}, {350, 80}}));

    second.width.flexible = 1;
    row.RequestLayout();
    RunFrames();
    // The flexible child takes the 190 that were left over, growing from 100 to 290. The first
    // then starts at the left padding.
    EXPECT_EQ(PlaceOf(second.Object()), (Rect{{180, 30}, {470, 90}}));

    row.GetRectTransform().SetSize({260, 100});
    RunFrames();
    // Now 260 - 40 - 20 = 200 is left for minimums of 150 and preferred widths of 250. That is
    // half of the way between, so the first child gets 50 + 100 / 2 = 100.
    EXPECT_EQ(PlaceOf(first.Object()).Width(), 100);

    first.Object().SetActive(false);
    RunFrames();
    // A child that is switched off takes neither width nor spacing: 260 - 10 - 30 = 220.
    EXPECT_EQ(PlaceOf(second.Object()).Width(), 220);
}

}  // namespace
}  // namespace volleyn::RecyclerView
