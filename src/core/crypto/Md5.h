#pragma once

#include <string>

#include <mbedtls/md5.h>

#include "core/util/Bytes.h"

namespace volleyn {

/// The MD5 digest of bytes that come in pieces.
class Md5 {
public:
    Md5();
    Md5(const Md5&) = delete;
    ~Md5() { mbedtls_md5_free(&context); }

    Md5& Add(ByteView bytes);
    /// The digest as 32 lower-case hexadecimal digits.
    std::string Finish();

private:
    mbedtls_md5_context context;
};

}  // namespace volleyn
