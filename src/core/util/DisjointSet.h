#pragma once

#include <utility>
#include <vector>

namespace volleyn {

/// Union-find over the nodes 0 to nodeCount - 1.
class DisjointSet {
public:
    explicit DisjointSet(int nodeCount) { Reset(nodeCount); }

    void Reset(int nodeCount) {
        s.assign(nodeCount, kRoot);
        treeCount = nodeCount;
    }

    /// The root of the node's tree.
    int find(int x) {
        int root = x;
        while (s.at(root) != kRoot) root = s[root];
        while (x != root) x = std::exchange(s[x], root);
        return root;
    }

    /// Hangs the second tree under the first; false when they are one already.
    bool Union(int root1, int root2) {
        if (find(root1) == find(root2)) return false;
        s[find(root2)] = find(root1);
        --treeCount;
        return true;
    }

    /// The number of trees.
    int size() const { return treeCount; }

private:
    static constexpr int kRoot = -1;

    /// Each node's parent.
    std::vector<int> s;
    int treeCount = 0;
};

}  // namespace volleyn
