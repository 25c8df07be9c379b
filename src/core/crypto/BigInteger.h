#pragma once

#include <optional>
#include <string>

#include <mbedtls/bignum.h>

#include "core/util/Bytes.h"

namespace volleyn {

/// An integer of any size. What Mbed TLS refuses to compute throws std::invalid_argument.
class BigInteger {
public:
    /// From big-endian two's complement.
    explicit BigInteger(ByteView bytes = {});
    BigInteger(BigInteger&& other) noexcept : BigInteger() { mbedtls_mpi_swap(&value, &other.value); }
    ~BigInteger() { mbedtls_mpi_free(&value); }

    bool IsZero() const { return mbedtls_mpi_cmp_int(&value, 0) == 0; }
    /// The modulus must be positive and odd, and the exponent not negative.
    BigInteger ModPow(const BigInteger& exponent, const BigInteger& modulus) const;

    /// The magnitude, big-endian, in exactly this many bytes; nothing when it needs more.
    std::optional<Bytes> ToBytes(std::size_t size) const;
    /// In decimal.
    std::string ToString() const;

private:
    mbedtls_mpi value{.s = 1};
};

}  // namespace volleyn
