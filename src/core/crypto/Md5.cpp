/*
 * Runs Mbed TLS's MD5 in steps: the constructor starts it, Add may follow repeatedly, and Finish
 * ends it.
 */
#include "core/crypto/Md5.h"

#include <array>

#include <fmt/format.h>

#include "core/crypto/Unsigned.h"

namespace volleyn {

Md5::Md5() {
    mbedtls_md5_init(&context);
    mbedtls_md5_starts_ret(&context);
}

Md5& Md5::Add(ByteView bytes) {
    mbedtls_md5_update_ret(&context, Unsigned(bytes), bytes.size());
    return *this;
}

std::string Md5::Finish() {
    std::array<unsigned char, 16> digest;
    mbedtls_md5_finish_ret(&context, digest.data());
    // Two digits for each byte, so 0x0A gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace volleyn
