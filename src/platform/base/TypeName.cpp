/*
 * Demangles a type's name and cuts the namespace prefix out wherever it occurs, template arguments
 * included.
 */
#include "platform/base/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace volleyn {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kPrefix = "volleyn::";
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // A name that cannot be demangled is used in its raw form.
    std::string name = readable ? readable.get() : type.name();
    // "volleyn::Ref<volleyn::MainMenu>" becomes "Ref<MainMenu>".
    for (auto at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix)) name.erase(at, kPrefix.size());
    return name;
}

}  // namespace volleyn
