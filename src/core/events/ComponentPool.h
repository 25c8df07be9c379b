#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace volleyn {

/// Keeps switched-off copies of a template for reuse, each by its component T.
template <class T>
class ComponentPool {
public:
    static constexpr std::string_view DEFAULT_NAME_FORMAT = "{:02}";

    /// The format makes a copy's name from its number.
    explicit ComponentPool(Ref<GameObject> prefab, std::string_view nameFormat = {})
        : mPrefab(prefab), mNameFormat(nameFormat.empty() ? DEFAULT_NAME_FORMAT : nameFormat) {
        if (!prefab) throw std::invalid_argument("prefab is null.");
    }

    /// A new copy goes under the container; a reused one stays where it was.
    T& Acquire(GameObject* container) {
        std::erase(mPool, Ref<T>());
        if (mPool.empty()) mPool.push_back(MakeCopy(container));
        T& component = *mPool.back();
        mPool.pop_back();
        component.Object().SetActive(true);
        return component;
    }

    /// Refuses a component that is back already: strictly, by a search, or else by its object being switched off.
    bool Recycle(T& comp, bool checkStrictly = false) {
        if (checkStrictly ? std::ranges::count(mPool, Ref<T>(comp)) > 0 : !comp.Object().IsActiveSelf()) return false;
        mPool.push_back(comp);
        comp.Object().SetActive(false);
        return true;
    }

    void ClearPool() {
        for (const Ref<T>& component : std::exchange(mPool, {})) {
            if (component) DestroyImmediate(component->Object());
        }
    }

private:
    T& MakeCopy(GameObject* container) {
        GameObject& copy = Instantiate(*mPrefab, container);
        copy.name = fmt::format(fmt::runtime(mNameFormat), mId++);
        return copy.Require<T>();
    }

    Ref<GameObject> mPrefab;
    std::string mNameFormat;
    int mId = 0;
    std::vector<Ref<T>> mPool;
};

}  // namespace volleyn
