#pragma once

#include <string>
#include <string_view>

#include "platform/base/Static.h"
#include "platform/scene/World.h"

namespace volleyn {

/// A new component on an object of its own, which outlives the scene. It wakes at once, even inside a builder.
template <std::derived_from<Component> T>
T& CreateKept(std::string_view objectName) {
    GameObject& object = TheWorld().CreateAwake(std::string(objectName));
    object.KeepAcrossLoads();
    return object.Add<T>();
}

/// The Application's one T, made by CreateKept at first use. Its Awake must not ask for it.
template <std::derived_from<Component> T>
T& Singleton(std::string_view objectName) {
    static Static<Ref<T>> instance;
    if (!instance) instance = CreateKept<T>(objectName);
    return *instance.Value();
}

}  // namespace volleyn
