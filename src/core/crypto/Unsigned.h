#pragma once

#include "core/util/Bytes.h"

namespace volleyn {

// Bytes as Mbed TLS takes them.
inline const unsigned char* Unsigned(ByteView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
inline unsigned char* Unsigned(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace volleyn
