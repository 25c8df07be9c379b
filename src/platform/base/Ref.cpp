#include "platform/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/base/TypeName.h"

namespace volleyn {
namespace {

// Counters are recycled but never freed, so a Ref stays safe to test even after its Application has gone.
struct Generations {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Generations& TheGenerations() {
    static Generations& generations = *new Generations;
    return generations;
}

}  // namespace

Referable::Referable() {
    auto& [all, unused] = TheGenerations();
    if (unused.empty()) unused.push_back(&all.emplace_back());
    generation = unused.back();
    unused.pop_back();
}

void Referable::Expire() {
    if (!generation) return;
    ++*generation;
    TheGenerations().unused.push_back(generation);
    generation = nullptr;
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("followed a " + TypeName(type) + " that is empty or whose target is destroyed");
}

}  // namespace volleyn
