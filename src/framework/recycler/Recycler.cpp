/*
 * Turns a viewport into a set of live views. A fill finds the range of items that meet the
 * viewport, returns distant views to pools sorted by view type, and binds views for positions that
 * have none. `holders` owns each view holder, while the pools, the active list and the list of
 * views to hide only point into it. During a move the fill reads displaced rectangles instead of
 * the laid-out ones, then poses the moving item on top.
 */
#include "framework/recycler/Recycler.h"

#include <algorithm>
#include <cmath>

#include "core/util/ArrayUtil.h"
#include "core/util/MathUtil.h"
#include "framework/recycler/LayoutManager.h"
#include "framework/recycler/RecyclerView.h"

namespace volleyn::RecyclerView {
namespace {

// Moving a view here hides it without switching it off.
constexpr Vec3 kOutOfSight{-1e7f, -1e7f, 0};

// For items that run in each direction: negative when the item lies before the viewport. One that only touches it does.

int RectComparerDown(const Rect& item, const Rect& viewport) {
    return item.max.y <= viewport.min.y ? -1 : 1;
}

int RectComparerUp(const Rect& item, const Rect& viewport) {
    return item.min.y >= viewport.max.y ? -1 : 1;
}

int RectComparerRight(const Rect& item, const Rect& viewport) {
    return item.max.x <= viewport.min.x ? -1 : 1;
}

int RectComparerLeft(const Rect& item, const Rect& viewport) {
    return item.min.x >= viewport.max.x ? -1 : 1;
}

}  // namespace

// Resizing on each call keeps the count in step with the adapter. A change of count can therefore
// invalidate pointers to the rectangles that were taken earlier.
std::vector<Rect>& Recycler::GetChildrenRects() {
    mChildrenRects.resize(adapter ? adapter->GetItemCount() : 0);
    return mChildrenRects;
}

ViewHolder& Recycler::GetViewForPosition(int position, bool layouting) {
    const int viewType = adapter->GetItemViewType(position);
    // A pooled holder whose object is gone is passed over and doesn't return to the pool.
    ViewHolder* holder = GetRecycledView(viewType);
    while (holder && !holder->GetGameObject()) holder = GetRecycledView(viewType);
    if (!holder) {
        auto made = adapter->CreateViewHolder(*content, viewType);
        if (!made) throw std::logic_error(fmt::format("the adapter made no view of type {}", viewType));
        holder = holders.emplace_back(std::move(made)).get();
    }
    // Pooled and new holders alike are bound here, so a reused view doesn't keep showing its
    // former item.
    adapter->BindViewHolder(*holder, position, layouting);
    return *holder;
}

ViewHolder* Recycler::GetRecycledView(int viewType) {
    auto& pool = mPool[viewType];
    if (pool.empty()) return nullptr;
    ViewHolder* holder = pool.back();
    pool.pop_back();
    // A view reused before the next frame must leave this list, or the delayed hiding would switch
    // it off while it is in use.
    std::erase(mViewHoldersToHide, holder);
    return holder;
}

void Recycler::PutRecycledView(ViewHolder* holder, bool layouting) {
    if (!holder) return;
    auto& pool = mPool[holder->GetItemViewType()];
    // A holder pooled twice could be handed to two positions at once.
    if (std::ranges::find(pool, holder) != pool.end()) throw std::logic_error("this view holder already exist");
    holder->ResetInternal(layouting);
    pool.push_back(holder);
    if (layouting) mViewHoldersToHide.push_back(holder);
}

void Recycler::HideLayoutingHolders(bool delayed) {
    if (mViewHoldersToHide.empty()) return;
    // The wait needs a running list view to carry the routine. Without one the views are switched
    // off at once.
    const bool canWait = delayed && recyclerView && recyclerView->IsRunning();
    for (const ViewHolder* holder : mViewHoldersToHide) {
        if (const Ref<GameObject> object = holder->GetGameObject()) {
            canWait ? object->SetLocalPosition(kOutOfSight) : object->SetActive(false);
        }
    }
    // The list of views is kept for the routine, which calls back without delay and clears it. If
    // two routines were started in one frame, the second finds it empty and returns.
    if (canWait) {
        recyclerView->StartRoutine(HideNextFrame());
    } else {
        mViewHoldersToHide.clear();
    }
}

Routine Recycler::HideNextFrame() {
    co_await NextFrame{};
    HideLayoutingHolders(false);
}

ViewHolder* Recycler::GetActiveViewHolder(int position) const {
    const auto found = std::ranges::find(mActiveViewHolders, position, &ViewHolder::mPosition);
    return found == mActiveViewHolders.end() ? nullptr : *found;
}

void Recycler::RefreshItemIfActive(int index) {
    if (ViewHolder* holder = GetActiveViewHolder(index); holder && adapter)
        adapter->BindViewHolder(*holder, index, false);
}

void Recycler::FillItems(const Rect& viewport, bool vertical) {
    if (!adapter || !layoutManager || !layoutManager->CanScroll(vertical)) return;
    // This call also brings `mChildrenRects` up to date for the next line. A move prepared for
    // another number of items is dropped, since its rectangles and index no longer fit.
    if (GetChildrenRects().size() != mChildrenMovingRects.size() && IsMovingItem()) StopMovingItem();
    const std::span<const Rect> rects = IsMovingItem() ? mChildrenMovingRects : mChildrenRects;

    const auto [start, end] = VisibleRange(rects, viewport, vertical);
    CheckRecyclingInactiveItems(start, end, IsMovingItem() ? mMovingSrcIndex : -1);
    // Cleared only after the recycling above, which reads it to send back every active view.
    adapterDataChanged = false;
    if (recyclerView) {
        recyclerView->refreshedPositionStart = start;
        recyclerView->refreshedPositionEnd = end;
    }
    for (int position = start; position < end; ++position) ShowItem(position, rects[position]);
    if (IsMovingItem()) ShowMove(rects);
}

void Recycler::FillItems2D(const Rect&) {
    throw std::logic_error("Scroll both vertically and horizontally is not supported now.");
}

std::pair<int, int> Recycler::VisibleRange(std::span<const Rect> rects, const Rect& viewport, bool vertical) const {
    const auto comparer = vertical ? (layoutManager->InversedY() ? RectComparerUp : RectComparerDown)
                                   : (layoutManager->InversedX() ? RectComparerLeft : RectComparerRight);
    // The search relies on the rectangles being in order along the scrolling direction. For items
    // 100 high and a viewport from 250 to 450, items 0 and 1 lie before it, so the start is 2;
    // items 2, 3 and 4 meet it, and the end is 5.
    const int start = ArrayUtil::LowerBound(rects, viewport, comparer);
    int end = start;
    while (end < std::ssize(rects) && MathUtil::RectIntersect(rects[end], viewport)) ++end;
    return {start, end};
}

void Recycler::CheckRecyclingInactiveItems(int start, int end, int movingIndex) {
    // Half of the extra views go to each side. With six visible and a ratio of 1, three positions
    // before and three after keep their views if they have them; none are made for this margin.
    const int extent = std::max(0, static_cast<int>(std::nearbyint(extentItemCountRatio * (end - start) / 2)));
    const int nearEnd = std::min(end + extent, adapter->GetItemCount());
    const auto stays = [&](const ViewHolder* holder) {
        const int position = holder->mPosition;
        const bool isNear = position == movingIndex || (position >= start - extent && position < nearEnd);
        // The order of the tests matters: the adapter is asked for a type only once the position
        // is known to be within its items. A view whose item has changed type goes back too.
        return !adapterDataChanged && isNear && adapter->GetItemViewType(position) == holder->GetItemViewType();
    };
    // Partitioning may reorder the views, which does no harm because they are looked up by
    // position.
    const auto leaving = std::ranges::partition(mActiveViewHolders, stays);
    for (ViewHolder* holder : leaving) PutRecycledView(holder, false);
    mActiveViewHolders.erase(leaving.begin(), leaving.end());
}

RectTransform& Recycler::ShowItem(int position, const Rect& rect) {
    // A view already shown keeps its rectangle. After a new layout it must first be recycled to
    // get the new one, which is what `adapterDataChanged` brings about.
    if (const ViewHolder* holder = GetActiveViewHolder(position)) return *holder->GetView();
    RectTransform& view = *mActiveViewHolders.emplace_back(&GetViewForPosition(position, false))->GetView();
    LayoutManager::SetViewRect(view, rect);
    return view;
}

void Recycler::ShowMove(std::span<const Rect> rects) {
    // The moving item needs a view even when its final position is outside the visible range.
    RectTransform& view = ShowItem(mMovingSrcIndex, mMovingSrcRect);
    GameObject& item = view.Object();
    // This puts every active view in its place at scale 1, the moving one included, so the pose of
    // the move has to be applied afterwards. At a progress of 1 it is left where this puts it.
    PlaceActiveViews(rects);
    if (mMovingProgress < 1) {
        LayoutManager::SetViewPosition(view, mMovingSrcRect.min);
        item.SetLocalScale(mMovingSrcScale);
    } else {
        mMovingProgress = kNoMove;
    }

    if (movingItemEffect) {
        // The effect goes last and then the item after it, so the item is drawn over the effect.
        movingItemEffect->SetAsLastSibling();
        movingItemEffect->SetLocalPosition(item.LocalPosition());
        movingItemEffect->SetLocalScale(item.LocalScale());
        movingItemEffect->SetActive(IsMovingItem());
    }
    item.SetAsLastSibling();
}

void Recycler::PlaceActiveViews(std::span<const Rect> rects) {
    for (const ViewHolder* holder : mActiveViewHolders) {
        const Ref<RectTransform> view = holder->GetView();
        if (!view) continue;
        if (holder->mPosition < std::ssize(rects)) LayoutManager::SetViewPosition(*view, rects[holder->mPosition].min);
        view->Object().SetLocalScale(1);
    }
}

Rect Recycler::UpdateMovingItemRects(int srcIndex, int dstIndex, float movingProgress, float interpolatedMovingProgress,
                                     Vec3 movingSrcScale) {
    // Cleared first, so that each early return below leaves no move behind.
    mMovingProgress = kNoMove;
    const std::vector<Rect>& rects = GetChildrenRects();
    const bool bothExist = std::min(srcIndex, dstIndex) >= 0 && std::max(srcIndex, dstIndex) < std::ssize(rects);
    if (!layoutManager || !layoutManager->MovingItemSupported()) return {};
    if (movingProgress < 0 || !bothExist || srcIndex == dstIndex) return {};

    mChildrenMovingRects.resize(rects.size());
    // The layout gets the eased progress, while the plain one decides when the move ends. Easing
    // can bring the item home early and still leave time for its scale to settle.
    mMovingSrcRect = layoutManager->UpdateMovingItemRects(srcIndex, dstIndex, interpolatedMovingProgress, rects,
                                                          mChildrenMovingRects);
    mMovingSrcIndex = srcIndex;
    mMovingSrcScale = movingSrcScale;
    mMovingProgress = Clamp01(movingProgress);
    return mMovingSrcRect;
}

void Recycler::StopMovingItem() {
    mMovingProgress = kNoMove;
    // The effect is switched off and forgotten, so a later move without one doesn't show it.
    if (movingItemEffect) std::exchange(movingItemEffect, nullptr)->SetActive(false);
    PlaceActiveViews(GetChildrenRects());
}

}  // namespace volleyn::RecyclerView
