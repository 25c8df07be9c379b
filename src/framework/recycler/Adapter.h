#pragma once

#include <memory>

#include "framework/recycler/ViewHolder.h"

namespace volleyn::RecyclerView {

/// Supplies a list's items. `layouting` tells that a view is only borrowed to be measured.
class Adapter {
public:
    virtual ~Adapter() = default;

    virtual int GetItemCount() const { return 0; }
    virtual int GetItemViewType(int /*position*/) const { return 0; }

    std::unique_ptr<ViewHolder> CreateViewHolder(RectTransform& parent, int viewType);
    void BindViewHolder(ViewHolder& holder, int position, bool layouting);

    /// Names each view after its position, as in Row#0007.
    bool replaceItemName = false;

protected:
    virtual std::unique_ptr<ViewHolder> OnCreateViewHolder(RectTransform& parent, int viewType) = 0;
    virtual void OnBindViewHolder(ViewHolder& holder, int position, bool layouting) = 0;
};

}  // namespace volleyn::RecyclerView
