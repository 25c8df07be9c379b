#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/recycler/Adapter.h"
#include "framework/recycler/GeneralViewHolder.h"
#include "platform/base/TypeName.h"

namespace volleyn::RecyclerView {

/// An adapter over a list of data, with one template for each view type. A subclass fills the views in Convert.
template <class T>
class GeneralAdapter : public Adapter {
public:
    using Prefabs = std::vector<Ref<GameObject>>;

    /// By view type.
    void SetPrefabs(std::optional<Prefabs> prefabs) {
        mPrefabs = prefabs.value_or(Prefabs{});
        if (!prefabs) throw std::invalid_argument("prefabs is null.");
    }

    int GetItemCount() const override {
        const int count = static_cast<int>(datas.size());
        return overrideItemCount >= 0 ? std::min(count, overrideItemCount) : count;
    }

    int GetItemViewType(int position) const override {
        return position < std::ssize(itemTypes) ? itemTypes.at(position) : 0;
    }

    std::vector<T> datas;
    /// Items beyond its end have the view type 0.
    std::vector<int> itemTypes;
    /// Unless negative, the most items that are shown.
    int overrideItemCount = -1;

protected:
    virtual void Convert(GeneralViewHolder& holder, const T& data, int position, bool layouting) = 0;

    std::unique_ptr<ViewHolder> OnCreateViewHolder(RectTransform& parent, int viewType) override {
        if (viewType >= std::ssize(mPrefabs)) {
            throw std::out_of_range(fmt::format("viewType={} >= mPrefabs.Length={}", viewType, mPrefabs.size()));
        }
        if (viewType < 0 || !mPrefabs[viewType])
            throw std::out_of_range(fmt::format("no prefab for viewType={}", viewType));
        return GeneralViewHolder::Get(parent, *mPrefabs[viewType]);
    }

    void OnBindViewHolder(ViewHolder& holder, int position, bool layouting) override {
        if (datas.empty()) return;
        auto* general = dynamic_cast<GeneralViewHolder*>(&holder);
        if (!general)
            throw std::invalid_argument(TypeName(typeid(holder)) + " is not an instance of GeneralViewHolder.");
        Convert(*general, datas.at(position), position, layouting);
    }

private:
    Prefabs mPrefabs;
};

}  // namespace volleyn::RecyclerView
