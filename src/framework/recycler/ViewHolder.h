#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn::RecyclerView {

/// The view of one item.
class ViewHolder {
public:
    ViewHolder() = default;
    explicit ViewHolder(GameObject& object) : mGameObject(object), mView(object.Rect()) {}
    virtual ~ViewHolder() = default;

    int GetItemViewType() const { return mItemViewType; }
    Ref<GameObject> GetGameObject() const { return mGameObject; }
    Ref<RectTransform> GetView() const { return mView; }

    /// A view that a layout pass has only borrowed stays as it is, ready for the next item.
    void ResetInternal(bool layouting) {
        mPosition = -1;
        if (layouting || !mGameObject) return;
        mGameObject->SetLocalScale(1);
        mGameObject->SetActive(false);
    }

    int mItemViewType = 0;
    /// -1 while it lies in a pool.
    int mPosition = -1;

private:
    Ref<GameObject> mGameObject;
    Ref<RectTransform> mView;
};

}  // namespace volleyn::RecyclerView
