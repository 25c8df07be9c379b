#pragma once

#include <algorithm>
#include <vector>

namespace volleyn {

/// A list of objects, in the order in which they joined, that they may join and leave while it is being walked.
template <class T>
class Roster {
public:
    void Add(T& member) {
        // A list that is never walked, as the renderers are while nothing is drawn, must not grow by its gaps.
        if (members.size() == members.capacity()) CloseGaps();
        members.push_back(&member);
    }

    void Remove(T& member) {
        // From the back: most members are short-lived.
        const auto found = std::find(members.rbegin(), members.rend(), &member);
        if (found == members.rend()) return;
        *found = nullptr;
        hasGaps = true;
    }

    /// Visits those that were members when the walk began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const Walk walk(walks);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

    /// The earliest member that passes the test, or null.
    template <class Test>
    T* FindIf(Test&& test) const {
        const auto found = std::ranges::find_if(members, [&](T* member) { return member && test(*member); });
        return found == members.end() ? nullptr : *found;
    }

private:
    struct Walk {
        explicit Walk(int& count) : count(++count) {}
        ~Walk() { --count; }
        int& count;
    };

    void CloseGaps() {
        if (!hasGaps || walks > 0) return;
        std::erase(members, nullptr);
        hasGaps = false;
    }

    std::vector<T*> members;
    int walks = 0;
    bool hasGaps = false;
};

}  // namespace volleyn
