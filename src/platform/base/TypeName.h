#pragma once

#include <string>
#include <typeinfo>

namespace volleyn {

/// The name of a type as it is written inside our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace volleyn
