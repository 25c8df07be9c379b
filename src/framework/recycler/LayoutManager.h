#pragma once

#include <span>

#include "framework/recycler/Recycler.h"
#include "platform/base/Static.h"
#include "platform/ui/LayoutGroup.h"

namespace volleyn::RecyclerView {

/// Works out the rectangles of a list's items by borrowing a view for each in turn. It sits on an object of its own
/// beside the scroll content. Without a list it lays out its own children.
class LayoutManager : public LayoutGroup {
public:
    /// Logs every rectangle after a pass.
    static inline Static<bool> sLog;

    /// Sets the size only along an axis where it differs by more than half a unit.
    static void SetViewRect(RectTransform& view, const Rect& rect);
    static void SetViewPosition(RectTransform& view, Vec2 position);

    // Whether the items run to the left, and upwards.
    virtual bool InversedX() const { return false; }
    virtual bool InversedY() const { return false; }
    virtual bool CanScroll(bool /*vertical*/) const { return true; }

    virtual bool MovingItemSupported() const { return false; }
    /// Gives the rectangle of the item at `srcIndex` on its way from `dstIndex`, and puts those of the items that
    /// make room for it in `outRects`.
    virtual Rect UpdateMovingItemRects(int /*srcIndex*/, int /*dstIndex*/, float /*movingProgress*/,
                                       std::span<const Rect> /*rects*/, std::span<Rect> /*outRects*/) const {
        return {};
    }

    RectTransform& GetRectTransform() const { return Object().Rect(); }
    void RequestLayout() { SetDirty(); }

    // Both are set by the list view.
    std::shared_ptr<Adapter> adapter;
    Ref<Recycler> recycler;

protected:
    virtual void SetChildrenAlongAxis(int axis, const LayoutSizes& totals) = 0;

    int ItemCount() const { return HasList() ? adapter->GetItemCount() : static_cast<int>(Children().size()); }

    /// Calls `visit` with the index and the view of each item.
    template <class Visit>
    void ForEachView(Visit&& visit) {
        for (int index = 0, count = ItemCount(); index < count; ++index) {
            ViewHolder* borrowed = HasList() ? &recycler->GetViewForPosition(index, true) : nullptr;
            visit(index, borrowed ? *borrowed->GetView() : *Children()[index]);
            if (borrowed) recycler->PutRecycledView(borrowed, true);
        }
    }

    /// Places the view along an axis and saves the place as its item's. Without a size the view keeps its own.
    void PlaceItem(int index, RectTransform& view, int axis, float position, std::optional<float> size);

private:
    bool HasList() const { return adapter && recycler; }

    void Place(int axis, const LayoutSizes& totals) final;
    void SaveChildRect(int index, int axis, float position, float size);
    void OnLayoutEnd();
    void LogLayout();
};

}  // namespace volleyn::RecyclerView
