#include <algorithm>
#include <cstdlib>
#include <new>

#include "support/Profile.h"

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// The sanitizers bring operators of their own for every form, so all the forms that meet here are replaced together.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace volleyn {

std::int64_t AllocationCount() {
    return allocations;
}

}  // namespace volleyn
