#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/base/Ref.h"

namespace volleyn {

/// A callback that can be found again in order to remove it. Two are equal when they name the same function, or the
/// same method of the same object; a lambda with captures equals only the copies of its listener.
template <class... Args>
class EventListener {
public:
    template <std::invocable<const Args&...> F>
    EventListener(F function) : call(std::make_shared<const Call>(std::move(function))), same(&Same<F>) {}

    /// As in `{this, &Panel::OnPause}`. The method of a destroyed component is not called.
    template <class T, class Method>
    EventListener(T* target, Method method) : EventListener(Bound<T, Method>{target, method}) {}

    /// Not the call operator, so that a listener is never wrapped in another.
    void Notify(const Args&... args) const { (*call)(args...); }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.call == b.call || a.same(*a.call, *b.call);
    }

private:
    using Call = std::function<void(const Args&...)>;

    template <class T, class Method>
    struct Bound {
        std::conditional_t<std::derived_from<T, Referable>, Ref<T>, T*> target;
        Method method;

        void operator()(const Args&... args) const {
            if (target) std::invoke(method, *target, args...);
        }
        bool operator==(const Bound&) const = default;
    };

    template <class F>
    static bool Same(const Call& a, const Call& b) {
        if constexpr (std::equality_comparable<F>) {
            const F* other = b.template target<F>();
            return other && *other == *a.template target<F>();
        }
        return false;
    }

    std::shared_ptr<const Call> call;
    bool (*same)(const Call&, const Call&);
};

}  // namespace volleyn
