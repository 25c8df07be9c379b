#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/base/Console.h"

namespace volleyn {

/// An element that carries its own link of a pool's free list.
template <class T>
class IPoolable {
public:
    void SetNextPoolable(std::shared_ptr<T> element) { next = std::move(element); }
    std::shared_ptr<T> GetNextPoolable() const { return next; }

private:
    std::shared_ptr<T> next;
};

template <class T>
class IPoolableManager {
public:
    virtual ~IPoolableManager() = default;

    virtual std::shared_ptr<T> NewInstance() = 0;
    virtual void OnAcquired(T& element) = 0;
    virtual void OnReleased(T& element) = 0;
};

/// Keeps released elements for reuse.
template <class T>
class ObjectPool {
public:
    /// The limit is the most elements to keep; 0 or less keeps all.
    ObjectPool(std::string name, std::unique_ptr<IPoolableManager<T>> manager, int limit)
        : mName(std::move(name)), mManager(std::move(manager)), mLimit(limit) {}

    // Link by link, where the links' own destructors would recurse to the depth of the list.
    ~ObjectPool() {
        while (mRoot) Pop();
    }

    std::shared_ptr<T> Acquire() {
        if (!mRoot) ++mNewCount;
        std::shared_ptr<T> element = mRoot ? Pop() : mManager->NewInstance();
        if (element) {
            mManager->OnAcquired(*element);
            ++mAcquireCount;
        }
        return element;
    }

    void Release(std::shared_ptr<T> element) {
        mManager->OnReleased(*element);
        ++mReleaseCount;
        if (mLimit > 0 && mPoolCount >= mLimit) return;
        element->SetNextPoolable(std::move(mRoot));
        mRoot = std::move(element);
        ++mPoolCount;
    }

    void Log() const {
        Console::Info("ObjectPool[{}] | newCount={} poolCount={} | acquireCount={} releaseCount={}", mName, mNewCount,
                      mPoolCount, mAcquireCount, mReleaseCount);
    }

private:
    std::shared_ptr<T> Pop() {
        std::shared_ptr<T> element = std::exchange(mRoot, mRoot->GetNextPoolable());
        element->SetNextPoolable(nullptr);
        --mPoolCount;
        return element;
    }

    std::string mName;
    std::unique_ptr<IPoolableManager<T>> mManager;
    int mLimit;
    std::shared_ptr<T> mRoot;
    int mPoolCount = 0;
    int mNewCount = 0;
    int mAcquireCount = 0;
    int mReleaseCount = 0;
};

}  // namespace volleyn
