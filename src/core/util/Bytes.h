#pragma once

#include <string>
#include <string_view>

namespace volleyn {

/// Binary data lives in a string, as files and HTTP bodies do. A text is its own UTF-8 bytes, and a char may be signed.
using Bytes = std::string;
using ByteView = std::string_view;

}  // namespace volleyn
