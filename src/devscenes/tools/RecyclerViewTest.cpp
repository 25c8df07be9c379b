/*
 * Fills a list with the texts "0" to "999", and rewrites or scrolls it on request.
 */
#include "devscenes/tools/RecyclerViewTest.h"

#include "platform/ui/Text.h"

namespace volleyn {
namespace {

constexpr int kLocatedItem = 100;

}  // namespace

void MyAdapter::Convert(RecyclerView::GeneralViewHolder& holder, const std::string& item, int, bool) {
    holder.GetComponet<Text>()->SetText(item);
}

void RecyclerViewTest::Start() {
    m_RecyclerView->SetLayoutManager(*m_LayoutManager);
    mAdapter->SetPrefabs(m_Prefabs);
    for (int index = 0; index < ItemCount; ++index) mAdapter->datas.push_back(std::to_string(index));
    // The adapter goes in last, when its prefabs and items are in place.
    m_RecyclerView->SetAdapter(mAdapter);
}

void RecyclerViewTest::ChangeAdapter() {
    ++mChangeCount;
    // The texts change in place and their number stays the same: item 7 reads "7 - 1" after the
    // first call and "7 - 2" after the second.
    for (int index = 0; std::string & item : mAdapter->datas) item = fmt::format("{} - {}", index++, mChangeCount);
    m_RecyclerView->SetAdapterDataChanged(false);
}

void RecyclerViewTest::Locate() {
    m_RecyclerView->ScrollToItem(kLocatedItem, true);
}

}  // namespace volleyn
