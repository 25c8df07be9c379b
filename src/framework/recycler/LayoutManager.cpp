#include "framework/recycler/LayoutManager.h"

#include "framework/recycler/RecyclerView.h"
#include "platform/base/TypeName.h"

namespace volleyn::RecyclerView {

void LayoutManager::SetViewRect(RectTransform& view, const Rect& rect) {
    for (const int axis : {0, 1}) {
        const float size = rect.Size()[axis];
        // Its size delta is the size that the view has once it is anchored.
        const bool differs = std::abs(view.SizeDelta()[axis] - size) > 0.5f;
        SetChildAlongAxis(view, axis, rect.min[axis], differs ? std::optional(size) : std::nullopt);
    }
}

void LayoutManager::SetViewPosition(RectTransform& view, Vec2 position) {
    for (const int axis : {0, 1}) SetChildAlongAxis(view, axis, position[axis]);
}

void LayoutManager::Place(int axis, const LayoutSizes& totals) {
    SetChildrenAlongAxis(axis, totals);
    if (axis == 1) OnLayoutEnd();
}

void LayoutManager::PlaceItem(int index, RectTransform& view, int axis, float position, std::optional<float> size) {
    SetChildAlongAxis(view, axis, position, size);
    if (HasList()) SaveChildRect(index, axis, position, view.Size()[axis]);
}

void LayoutManager::SaveChildRect(int index, int axis, float position, float size) {
    Rect& rect = recycler->GetChildrenRects().at(index);
    rect.min[axis] = position;
    rect.max[axis] = position + size;
}

void LayoutManager::OnLayoutEnd() {
    if (!recycler) return;
    recycler->HideLayoutingHolders(true);
    if (sLog) LogLayout();
    if (recycler->recyclerView) recycler->recyclerView->OnLayoutEnd();
}

void LayoutManager::LogLayout() {
    const std::vector<Rect>& rects = recycler->GetChildrenRects();
    std::string text =
        fmt::format("{} ({}) LogLayout: children rect count={}", Object().name, TypeName(typeid(*this)), rects.size());
    for (int index = 0; const Rect& rect : rects) {
        text += fmt::format("\ni={} pos={} {} size=({:.1f}, {:.1f})", index++, rect.min.x, rect.min.y, rect.Width(),
                            rect.Height());
    }
    Console::Info("{}", text);
}

}  // namespace volleyn::RecyclerView
