/*
 * Assembles a scrolling list: one strip for the content, a sibling for the layout manager, which
 * the list view refuses on the content itself, and a scroll view that runs in one direction only.
 */
#include "framework/recycler/ListBuilder.h"

#include "platform/ui/Image.h"

namespace volleyn::RecyclerView {
namespace {

// Pinned at the top left with no length of its own; the layout supplies that later.
RectTransform& AddStrip(GameObject& parent, std::string name, bool vertical) {
    RectTransform& strip = parent.AddChild(std::move(name)).Rect().SetPivot({0, 1}).SetSizeDelta({0, 0});
    return vertical ? strip.SetAnchors({0, 1}, {1, 1}) : strip.SetAnchors({0, 0}, {0, 1});
}

}  // namespace

RecyclerView& BuildList(GameObject& object, bool vertical) {
    object.Add<Image>().color = kClear;
    ScrollRect& scroll = object.Add<ScrollRect>();
    scroll.horizontal = !vertical;
    scroll.vertical = vertical;
    scroll.content = AddStrip(object, "content", vertical);
    AddStrip(object, "layout", vertical);

    RecyclerView& list = object.Add<RecyclerView>();
    list.m_ScrollRect = scroll;
    return list;
}

}  // namespace volleyn::RecyclerView
