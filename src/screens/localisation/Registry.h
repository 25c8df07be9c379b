#pragma once

#include <vector>

#include "platform/base/Ref.h"

namespace volleyn {

/// Localised elements of one kind. It outlives their scenes, and forgets those that have been destroyed.
template <class Element>
class Registry {
public:
    void Add(Element& element) {
        // Before it grows, so that a player who never changes the language does not collect every scene's dead.
        if (elements.size() == elements.capacity()) Prune();
        elements.push_back(element);
    }

    /// The latest first.
    void Refresh(void (Element::*refresh)()) {
        Prune();
        for (std::size_t i = elements.size(); i-- > 0;) (*elements[i].*refresh)();
    }

private:
    void Prune() { std::erase(elements, nullptr); }

    std::vector<Ref<Element>> elements;
};

}  // namespace volleyn
