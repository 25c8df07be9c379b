#include "framework/recycler/Adapter.h"

#include "framework/widgets/SceneUtil.h"

namespace volleyn::RecyclerView {

std::unique_ptr<ViewHolder> Adapter::CreateViewHolder(RectTransform& parent, int viewType) {
    auto holder = OnCreateViewHolder(parent, viewType);
    if (!holder) return nullptr;
    holder->mItemViewType = viewType;
    if (replaceItemName) SceneUtil::RemovePostfixCloneOfName(*holder->GetGameObject());
    return holder;
}

void Adapter::BindViewHolder(ViewHolder& holder, int position, bool layouting) {
    GameObject& object = *holder.GetGameObject();
    if (replaceItemName) object.name = fmt::format("{}#{:04}", object.name.substr(0, object.name.rfind('#')), position);
    OnBindViewHolder(holder, position, layouting);
    object.SetActive(true);
    holder.mPosition = position;
}

}  // namespace volleyn::RecyclerView
