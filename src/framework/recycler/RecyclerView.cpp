/*
 * Connects the adapter, the layout manager and the scroll view to the recycler, and decides when
 * views are refreshed. A change of data or manager marks the layout dirty and asks for a pass; the
 * end of the pass schedules a refresh, which copies the new rectangle to the content before
 * filling the viewport. Scrolling refreshes at once. The dirty flag holds back refreshes after
 * data changes until there are rectangles to fit them.
 */
#include "framework/recycler/RecyclerView.h"

#include <algorithm>
#include <cctype>

#include "core/tasks/AsyncTaskScheduler.h"

namespace volleyn::RecyclerView {
namespace {

/// An item is past an edge of the viewport only when it is further than this.
constexpr float kEdgeTolerance = 0.5f;

/// As a dictionary has it, whatever the case.
bool ComesBefore(std::string_view name, std::string_view other) {
    // The parameter is unsigned because `std::tolower` is undefined for negative values other than
    // EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(name, other, {}, lower, lower);
}

}  // namespace

void RecyclerView::Awake() {
    if (!m_ScrollRect) throw std::logic_error("ScrollRect is null.");
    if (Content().Object().Get<LayoutGroup>())
        throw std::logic_error("ScrollRect's Content doesn't need Layout Group.");

    mRecycler.recyclerView = this;
    mRecycler.content = Content();
    mRecycler.extentItemCountRatio = m_ExtentItemCountRatio;
    // The listener can outlive the list view, so it holds a reference and checks it.
    m_ScrollRect->onValueChanged.AddListener([list = Ref(this)](Vec2 position) {
        if (list) list->OnScrollChanged(position);
    });
    // A manager set before this point takes precedence over the default one.
    if (!mRecycler.layoutManager && m_DefaultLayoutManager) SetLayoutManager(*m_DefaultLayoutManager);
}

void RecyclerView::SetAdapter(std::shared_ptr<Adapter> adapter) {
    if (adapter) adapter->replaceItemName = m_SortItemsByName;
    // The manager takes its copy before the pointer is moved into the recycler.
    if (mRecycler.layoutManager) mRecycler.layoutManager->adapter = adapter;
    mRecycler.adapter = std::move(adapter);
    SetAdapterDataChanged(true);
}

void RecyclerView::SetLayoutManager(LayoutManager& layoutManager) {
    const RectTransform& content = Content();
    if (&layoutManager.Object() == &content.Object()) {
        throw std::logic_error("LayoutManager should not be attached to the ScrollRect's Content.");
    }
    // With the same anchors and pivot, the offsets of the layout's rectangle mean the same on the
    // content, to which `ApplyLayout` copies them.
    layoutManager.GetRectTransform().SetAnchors(content.AnchorMin(), content.AnchorMax()).SetPivot(content.Pivot());
    (m_ScrollRect->vertical ? layoutManager.fitHeight : layoutManager.fitWidth) = true;

    // Or the one before would go on writing its rectangles over the new one's.
    if (const auto previous = std::exchange(mRecycler.layoutManager, layoutManager)) previous->recycler = nullptr;
    // Set after the previous manager was detached, so that setting the same manager again leaves
    // it attached.
    layoutManager.recycler = mRecycler;
    layoutManager.adapter = mRecycler.adapter;
    MarkLayoutDirty();
}

void RecyclerView::SetAdapterDataChanged(bool layoutDirty) {
    mRecycler.adapterDataChanged = true;
    StopMovingItem(false);
    if (layoutDirty) MarkLayoutDirty();
    // With a layout pending, the refresh waits for `OnLayoutEnd`, since the rectangles may not fit
    // the data yet.
    if (!mLayoutDirty) Refresh();
}

void RecyclerView::SetAdapterDataItemChanged(int index, bool layoutDirty) {
    if (layoutDirty) MarkLayoutDirty();
    // A pending layout makes this needless: when it is applied, all the views are bound anew.
    if (!mLayoutDirty) mRecycler.RefreshItemIfActive(index);
}

void RecyclerView::MarkLayoutDirty() {
    mLayoutDirty = true;
    RequestLayout();
}

void RecyclerView::RequestLayout() {
    // If the manager or the adapter is still missing, the dirty flag stays set, and setting the
    // missing one asks again.
    if (mLayoutDirty && mRecycler.layoutManager && mRecycler.adapter) mRecycler.layoutManager->RequestLayout();
}

void RecyclerView::OnLayoutEnd() {
    Debug("RecyclerView.OnLayoutEnd------------------");
    mLayoutDirty = false;
    mOnLayoutEnd = true;
    mRecycler.HideLayoutingHolders(true);
    Refresh(true);
}

void RecyclerView::OnScrollChanged(Vec2) {
    if (!std::exchange(mDoNotRefreshWhenNextOnScrollChanged, false)) Refresh();
}

void RecyclerView::Refresh(bool delayed) {
    if (delayed) {
        if (!mRefreshScheduled) AsyncTaskScheduler::StartCoroutineStatic(RefreshDelayed(this, mRefreshRequestId));
        mRefreshScheduled = true;
        return;
    }
    mRefreshScheduled = false;
    // An immediate refresh makes a scheduled one stale. If a routine was started with number 4 and
    // this makes it 5, the routine wakes and does nothing.
    ++mRefreshRequestId;
    if (!m_ScrollRect) return;
    // This must come before the viewport is read, as it can change the content's size and the
    // scroll position.
    if (mOnLayoutEnd) ApplyLayout();

    const Rect viewport = m_ScrollRect->Viewport();
    if (onRefreshStarted) onRefreshStarted(*this);
    if (m_ScrollRect->horizontal && m_ScrollRect->vertical) Recycler::FillItems2D(viewport);
    mRecycler.FillItems(viewport, m_ScrollRect->vertical);
    if (m_SortItemsByName) SortItemsByName();
    if (onRefreshed) onRefreshed(*this);
}

// Static, with a reference, because the list view may be gone when the routine wakes.
Routine RecyclerView::RefreshDelayed(Ref<RecyclerView> list, unsigned requestId) {
    co_await NextFrame{};
    if (list && list->mRefreshRequestId == requestId) list->Refresh();
}

void RecyclerView::ApplyLayout() {
    if (mRecycler.layoutManager) {
        const RectTransform& laidOut = mRecycler.layoutManager->GetRectTransform();
        Content().SetOffsets(laidOut.OffsetMin(), laidOut.OffsetMax()).SetSizeDelta(laidOut.SizeDelta());
    }
    mRecycler.adapterDataChanged = true;  // The views that are shown still have their old rectangles.
    if (mToScrollIndex >= 0) ScrollToItem(mToScrollIndex, mToScrollAnimate);
    // Cleared after the scroll, which would be put off if another pass had been requested while
    // this flag was down.
    mOnLayoutEnd = false;
}

// Null for an index outside the items. The pointer holds only until the number of items changes.
const Rect* RecyclerView::RectOf(int index) {
    const std::vector<Rect>& rects = mRecycler.GetChildrenRects();
    return index >= 0 && index < std::ssize(rects) ? &rects[index] : nullptr;
}

bool RecyclerView::IsItemAboveViewport(int index, bool fully) {
    const Rect* item = RectOf(index);
    // Y grows downwards, so `max` is the bottom edge. With the viewport's top at 100, an item from
    // 40 to 99.8 is partly above it but not fully, as 99.8 is within the tolerance.
    return item && (fully ? item->max : item->min).y < m_ScrollRect->Viewport().min.y - kEdgeTolerance;
}

bool RecyclerView::IsItemBelowViewport(int index, bool fully) {
    const Rect* item = RectOf(index);
    return item && (fully ? item->min : item->max).y > m_ScrollRect->Viewport().max.y + kEdgeTolerance;
}

void RecyclerView::SortItemsByName() {
    const GameObject& content = Content().Object();
    // The moving item is the last child, and stays on top.
    const int count = content.ChildCount() - (mRecycler.IsMovingItem() ? 1 : 0);
    // An insertion sort on the children themselves. Equal names keep their order, and children
    // already in order aren't moved.
    for (int index = 1; index < count; ++index) {
        int place = index;
        while (place > 0 && ComesBefore(content.Child(index).name, content.Child(place - 1).name)) --place;
        if (place != index) content.Child(index).SetSiblingIndex(place);
    }
}

}  // namespace volleyn::RecyclerView
