#pragma once

#include <functional>
#include <vector>

namespace volleyn {

/// A list of listeners that are called in the order in which they were added.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }

    /// Calls those that are listening now, whatever they do to the list.
    void Invoke(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace volleyn
