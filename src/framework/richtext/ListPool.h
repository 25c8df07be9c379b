/*
 * Keeps used objects for later use instead of making new ones. The pool owns its elements and
 * lends them by reference, with optional actions on the way out and back. ListPool builds on it
 * with one pool of vectors for each element type.
 */
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/base/Console.h"
#include "platform/base/Static.h"

namespace volleyn::EmojiText {

/// Lends out elements, which it makes as they are needed and owns.
template <class T>
class EmojiObjPool {
public:
    using Action = std::function<void(T&)>;

    EmojiObjPool(Action onGet, Action onRelease)
        : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

    T& Get() {
        // The stack holds the free elements; a new one is made only when it is empty.
        if (m_Stack.empty()) m_Stack.push_back(&elements.emplace_back());
        T& element = *m_Stack.back();
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T& element) {
        // Pushing the element twice would lend it to two borrowers at once.
        if (!m_Stack.empty() && m_Stack.back() == &element) {
            return Console::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(&element);
    }

    int CountAll() const { return static_cast<int>(elements.size()); }
    int CountInactive() const { return static_cast<int>(m_Stack.size()); }
    // With 5 elements made and 2 on the stack, 3 are lent out.
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    // A deque, because growing it at the end leaves the borrowed references and the stack's
    // pointers valid.
    std::deque<T> elements;
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

/// Empty lists that have kept their memory.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static List& Get() { return pool->Get(); }
    static void Release(List& list) { pool->Release(list); }

private:
    // Lists are cleared on release, so Get needs no action.
    static inline Static<EmojiObjPool<List>> pool{[] { return EmojiObjPool<List>({}, &List::clear); }};
};

}  // namespace volleyn::EmojiText
