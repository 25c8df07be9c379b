#pragma once

#include <map>

#include "framework/recycler/ViewHolder.h"
#include "framework/widgets/SceneUtil.h"

namespace volleyn::RecyclerView {

/// A copy of a template that remembers where its components are.
class GeneralViewHolder : public ViewHolder {
public:
    using ViewHolder::ViewHolder;

    static std::unique_ptr<GeneralViewHolder> Get(RectTransform& parent, const GameObject& prefab) {
        return std::make_unique<GeneralViewHolder>(Instantiate(prefab, &parent.Object()));
    }

    /// The component on the object of this name, or on the item's root for no name. Two components of one object
    /// need different keys: what is remembered under a key is null as any other type.
    template <class T>
    T* GetComponet(const std::string& name = {}, const std::string& optionalKey = {}) {
        Ref<Component>& known = mComponents[!optionalKey.empty() ? optionalKey : !name.empty() ? name : "/"];
        if (!known && GetGameObject()) known = SceneUtil::FindChildComponent<T>(*GetGameObject(), name);
        return dynamic_cast<T*>(known.Get());
    }

private:
    std::map<std::string, Ref<Component>> mComponents;
};

}  // namespace volleyn::RecyclerView
