#pragma once

#include <string>

#include "framework/recycler/GeneralAdapter.h"
#include "framework/recycler/RecyclerView.h"

namespace volleyn {

/// Shows each item in the Text of its view's root.
class MyAdapter : public RecyclerView::GeneralAdapter<std::string> {
    void Convert(RecyclerView::GeneralViewHolder& holder, const std::string& item, int, bool) override;
};

/// Fills a list with numbered items.
class RecyclerViewTest : public Component {
public:
    static constexpr int ItemCount = 1000;

    /// Gives every item a new text, and keeps the layout.
    void ChangeAdapter();
    /// Scrolls to item 100.
    void Locate();

    MyAdapter::Prefabs m_Prefabs;
    Ref<RecyclerView::RecyclerView> m_RecyclerView;
    Ref<RecyclerView::LayoutManager> m_LayoutManager;

private:
    void Start() override;

    std::shared_ptr<MyAdapter> mAdapter = std::make_shared<MyAdapter>();
    int mChangeCount = 0;
};

}  // namespace volleyn
