#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace volleyn {

/// Base of everything that a Ref can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool IsAlive() const { return generation != nullptr; }

protected:
    Referable();
    ~Referable() { Expire(); }

    /// Makes every Ref to this object test false. Its memory may live on a little longer.
    void Expire();

private:
    template <class>
    friend class Ref;

    // A counter that outlives the object and is raised when it dies.
    std::uint32_t* generation;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A weak handle: it tests false once its target is destroyed, and throws if it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) {
        if (!object || !object->IsAlive()) return;
        target = object;
        current = object->Referable::generation;
        expected = *current;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return current && *current == expected ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* object = Get()) return object;
        ThrowEmptyRef(typeid(Ref));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    const std::uint32_t* current = nullptr;
    std::uint32_t expected = 0;
};

}  // namespace volleyn
