#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "framework/recycler/Adapter.h"

namespace volleyn::RecyclerView {

class LayoutManager;
class RecyclerView;

/// Knows the rectangle of every item, gives views to those near the viewport and keeps the other views in pools.
/// Its rectangles are measured from the content's left edge and down from its top edge.
class Recycler : public Referable {
public:
    /// One for each of the adapter's items.
    std::vector<Rect>& GetChildrenRects();

    /// A bound view: from the pool of the item's view type, or else a new one.
    ViewHolder& GetViewForPosition(int position, bool layouting);
    /// The view that was put back last, or null.
    ViewHolder* GetRecycledView(int viewType);
    void PutRecycledView(ViewHolder* holder, bool layouting);
    /// Delayed, the views that a layout pass has borrowed leave the screen now and are switched off a frame later.
    void HideLayoutingHolders(bool delayed);

    ViewHolder* GetActiveViewHolder(int position) const;
    void RefreshItemIfActive(int index);

    /// Shows the items that meet the viewport, and recycles those that are far from it.
    void FillItems(const Rect& viewport, bool vertical);
    [[noreturn]] static void FillItems2D(const Rect& viewport);

    /// Poses the item that is now at `srcIndex` on its way from `dstIndex`, and gives its rectangle: an empty one when
    /// there can be no such move. The first fill at a progress of 1 ends the move.
    Rect UpdateMovingItemRects(int srcIndex, int dstIndex, float movingProgress, float interpolatedMovingProgress,
                               Vec3 movingSrcScale);
    void StopMovingItem();
    bool IsMovingItem() const { return mMovingProgress >= 0; }

    Ref<RecyclerView> recyclerView;
    std::shared_ptr<Adapter> adapter;
    /// Makes the next fill bind every view anew.
    bool adapterDataChanged = false;
    Ref<LayoutManager> layoutManager;
    Ref<RectTransform> content;
    /// The number of views that are kept beyond the visible ones, as a share of those.
    float extentItemCountRatio = 1;
    /// Drawn under the moving item, whose sibling it is.
    Ref<GameObject> movingItemEffect;

private:
    static constexpr float kNoMove = -1;

    std::pair<int, int> VisibleRange(std::span<const Rect> rects, const Rect& viewport, bool vertical) const;
    void CheckRecyclingInactiveItems(int start, int end, int movingIndex);
    RectTransform& ShowItem(int position, const Rect& rect);
    void ShowMove(std::span<const Rect> rects);
    void PlaceActiveViews(std::span<const Rect> rects);
    Routine HideNextFrame();

    std::vector<Rect> mChildrenRects;
    /// As the move has displaced them.
    std::vector<Rect> mChildrenMovingRects;
    float mMovingProgress = kNoMove;
    // During a move: the item, and how it is drawn now.
    int mMovingSrcIndex = -1;
    Rect mMovingSrcRect{};
    Vec3 mMovingSrcScale{1};

    std::vector<std::unique_ptr<ViewHolder>> holders;
    std::map<int, std::vector<ViewHolder*>> mPool;
    std::vector<ViewHolder*> mActiveViewHolders;
    std::vector<ViewHolder*> mViewHoldersToHide;
};

}  // namespace volleyn::RecyclerView
