#pragma once

#include "framework/recycler/RecyclerView.h"

namespace volleyn::RecyclerView {

/// For a builder: makes its object a scroll view over a clear image, with the list view on it. The children "content"
/// and "layout" span it across the direction of scrolling, and the second awaits a layout manager.
RecyclerView& BuildList(GameObject& object, bool vertical = true);

/// The same with a default layout manager, which it gives for its settings to be made.
template <std::derived_from<LayoutManager> Manager>
Manager& BuildListWith(GameObject& object, bool vertical = true) {
    RecyclerView& list = BuildList(object, vertical);
    Manager& manager = object.FindChild("layout")->Add<Manager>();
    list.m_DefaultLayoutManager = manager;
    return manager;
}

}  // namespace volleyn::RecyclerView
