#pragma once

#include <functional>
#include <memory>
#include <span>

#include "framework/recycler/LayoutManager.h"
#include "framework/recycler/Recycler.h"
#include "platform/math/Curve.h"
#include "platform/ui/ScrollRect.h"

namespace volleyn::RecyclerView {

/// Makes a scroll view a list of any length in which only the items near the viewport have views.
class RecyclerView : public Component {
public:
    static inline Static<bool> sDbg;

    void SetAdapter(std::shared_ptr<Adapter> adapter);
    /// Its rectangle is made to fit the items in the direction of scrolling, and the content copies it.
    void SetLayoutManager(LayoutManager& layoutManager);

    // Set `layoutDirty` when the items' number or sizes have changed.
    void SetAdapterDataChanged(bool layoutDirty);
    void SetAdapterDataItemChanged(int index, bool layoutDirty);
    void RequestLayout();
    /// Called by the layout manager.
    void OnLayoutEnd();
    /// Delayed, all the requests of a frame become one refresh in the next.
    void Refresh(bool delayed = false);

    /// Brings the item to the middle of the viewport, as soon as it has been laid out. Unless an animation has
    /// carried the request out, every later layout does so again.
    void ScrollToItem(int index, bool animate);
    /// The normalised position that centres a rectangle. `epsilon` becomes one unit of travel in the same terms.
    Vec2 CaculateScrollForAlignCenter(const Rect& rect, float& epsilon) const;

    ViewHolder* GetActiveView(int position) const { return mRecycler.GetActiveViewHolder(position); }
    // For a vertical list: whether all of the item, or some of it, lies beyond that edge.
    bool IsItemAboveViewport(int index, bool fully);
    bool IsItemBelowViewport(int index, bool fully);

    bool MovingItemSupported() const {
        return mRecycler.layoutManager && mRecycler.layoutManager->MovingItemSupported();
    }
    /// Shows the item that the data now has at `index` travelling there from the place of `offsetIndex`. It takes
    /// `durationScale` seconds for each viewport of the way.
    void MoveItem(int index, int offsetIndex, float delay = 0, float durationScale = 2, float minDuration = 1,
                  float maxDuration = 3);
    void StopMovingItem(bool scrollTo);
    /// A curve with level keys, given as time and value in turn. Its times are scaled to end at 1.
    static Curve CreateAnimationCureve(std::span<const float> keys);

    void SortItemsByName();

    Ref<ScrollRect> m_ScrollRect;
    Ref<LayoutManager> m_DefaultLayoutManager;
    float m_ExtentItemCountRatio = 1;
    /// Keeps the views in the order of their positions, for items that overlap.
    bool m_SortItemsByName = false;
    /// A child of the content that is shown under an item on its way towards the start.
    Ref<GameObject> m_MovingItemEffect;

    std::function<void(RecyclerView&)> onRefreshStarted;
    std::function<void(RecyclerView&)> onRefreshed;
    // The items that met the viewport at the last refresh, the end not included.
    int refreshedPositionStart = 0;
    int refreshedPositionEnd = 0;

protected:
    void Awake() override;
    virtual void OnScrollChanged(Vec2 normalizedPosition);
    virtual void OnMoveItemStart(int index, int offsetIndex);

private:
    static constexpr float MovingProgressFrames[] = {0, 0, 25, 0, 75, 1, 105, 1};
    static constexpr float MovingScaleFrames[] = {0, 1, 25, 1.15f, 75, 1.15f, 90, 0.97f, 105, 1};

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (sDbg) Console::Info(format, std::forward<Args>(args)...);
    }

    void OnDisable() override { StopMovingItem(true); }

    RectTransform& Content() const { return *m_ScrollRect->content; }
    const Rect* RectOf(int index);
    void MarkLayoutDirty();
    void ApplyLayout();
    static Routine RefreshDelayed(Ref<RecyclerView> list, unsigned requestId);

    Routine DoScrollToItem(Vec2 src, Vec2 dst, float epsilon);
    Routine DoMoveItem(float delay, float durationScale, float minDuration, float maxDuration);
    void ShowMoveAt(float t);

    Recycler mRecycler;

    /// A pass has been asked for and has not ended.
    bool mLayoutDirty = false;
    /// A pass has ended and has not been applied.
    bool mOnLayoutEnd = false;
    bool mRefreshScheduled = false;
    unsigned mRefreshRequestId = 0;
    bool mDoNotRefreshWhenNextOnScrollChanged = false;

    RoutineHandle mScrollCoroutine;
    Vec2 mScrollVelocity{};
    int mToScrollIndex = -1;
    bool mToScrollAnimate = false;

    RoutineHandle mMovingCoroutine;
    int mMovingIndex = -1;
    int mMovingOffsetIndex = -1;
    Curve mMovingProgressCurve = CreateAnimationCureve(MovingProgressFrames);
    Curve mMovingScaleCurve = CreateAnimationCureve(MovingScaleFrames);
};

}  // namespace volleyn::RecyclerView
