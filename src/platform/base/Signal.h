#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace volleyn {

/// A list of listeners that are called in the order in which they were added.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        List longer = listeners ? *listeners : List{};
        longer.push_back(std::move(listener));
        listeners = std::make_shared<const List>(std::move(longer));
    }

    void RemoveAllListeners() { listeners = nullptr; }

    /// Calls those that are listening now, whatever they do to the list.
    void Invoke(Args... args) const {
        const auto present = listeners;
        if (!present) return;
        for (const Listener& listener : *present) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    std::shared_ptr<const List> listeners;
};

}  // namespace volleyn
