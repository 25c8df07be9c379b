#include "platform/base/Static.h"

#include <stdexcept>

namespace volleyn {
namespace {

StaticStorage* current = nullptr;

}  // namespace

StaticStorage::StaticStorage() {
    current = this;
}

StaticStorage::~StaticStorage() {
    // Last made, first destroyed. A destructor may bring an earlier casualty back, which then goes again.
    while (!entries.empty()) {
        const Entry entry = entries.back();
        entries.pop_back();
        entry.destroy(*entry.slot);
        *entry.slot = nullptr;
    }
    current = nullptr;
}

void StaticStorage::Adopt(Entry entry) {
    if (current) return current->entries.push_back(entry);
    entry.destroy(std::exchange(*entry.slot, nullptr));
    throw std::logic_error("a Static was used while no Application runs");
}

}  // namespace volleyn
