#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace volleyn {

/// Holds the values of all Static variables for one run of the Application.
class StaticStorage {
public:
    StaticStorage();
    ~StaticStorage();

private:
    template <class>
    friend class Static;

    struct Entry {
        void** slot;
        void (*destroy)(void*);
    };
    static void Adopt(Entry entry);

    std::vector<Entry> entries;
};

/// A static variable whose value belongs to the running Application: it is made at first use and dies with the
/// Application, so a restart finds it fresh. For the main thread only.
///
///     static inline Static<Ref<MainMenu>> sInstance;  // sInstance = this; sInstance->UpdateScore();
///     static inline Static<int> insertAdCD{[] { return 80; }};
template <class T>
class Static {
    static constexpr bool kIsHandle = requires(T & handle) { handle.operator->(); };

public:
    constexpr Static() : initial([] { return T{}; }) {}
    constexpr explicit Static(T (*initial)()) : initial(initial) {}
    Static(const Static&) = delete;

    T& Value() {
        if (!slot) [[unlikely]] {
            slot = new T(initial());
            StaticStorage::Adopt({&slot, [](void* value) { delete static_cast<T*>(value); }});
        }
        return *static_cast<T*>(slot);
    }

    operator T&() { return Value(); }
    explicit operator bool() requires(!std::is_scalar_v<T>) { return static_cast<bool>(Value()); }

    template <class U = T>
    Static& operator=(U&& value) {
        Value() = std::forward<U>(value);
        return *this;
    }

    /// Reaches through a Ref or a smart pointer to its target.
    decltype(auto) operator->() {
        if constexpr (kIsHandle) {
            return Value();
        } else {
            return &Value();
        }
    }

private:
    T (*initial)();
    void* slot = nullptr;
};

}  // namespace volleyn
