/*
 * Wraps the mbedtls big number for signed big-endian bytes, modular powers and decimal text.
 * Library errors become exceptions, except in ToBytes, which answers nullopt.
 */
#include "core/crypto/BigInteger.h"

#include <stdexcept>

#include "core/crypto/Unsigned.h"

namespace volleyn {
namespace {

// Any nonzero code ends up here, so a failed allocation is reported as out of range too.
void Check(int error) {
    if (error != 0) throw std::invalid_argument("Integer is out-of-range");
}

}  // namespace

BigInteger::BigInteger(ByteView bytes) {
    if (bytes.empty()) return;
    // Built aside and swapped in at the end, so a failure on the way leaves value untouched.
    BigInteger read;
    Check(mbedtls_mpi_read_binary(&read.value, Unsigned(bytes), bytes.size()));
    // A set top bit means a negative two's complement number: the byte FF reads as 255, less 2^8
    // gives -1.
    if (bytes.front() & 0x80) {
        BigInteger range;
        Check(mbedtls_mpi_set_bit(&range.value, bytes.size() * 8, 1));
        Check(mbedtls_mpi_sub_mpi(&read.value, &read.value, &range.value));
    }
    mbedtls_mpi_swap(&value, &read.value);
}

BigInteger BigInteger::ModPow(const BigInteger& exponent, const BigInteger& modulus) const {
    BigInteger base;
    BigInteger power;
    // Brings the base into 0 to modulus - 1 first, so -1 modulo 7 becomes 6. A zero or negative
    // modulus throws here.
    Check(mbedtls_mpi_mod_mpi(&base.value, &value, &modulus.value));
    Check(mbedtls_mpi_exp_mod(&power.value, &base.value, &exponent.value, &modulus.value, nullptr));
    return power;
}

std::optional<Bytes> BigInteger::ToBytes(std::size_t size) const {
    Bytes bytes(size, '\0');
    // Shorter numbers are padded with leading zeros; one that needs more than size bytes gives
    // nullopt.
    if (mbedtls_mpi_write_binary(&value, Unsigned(bytes), size) != 0) return std::nullopt;
    return bytes;
}

std::string BigInteger::ToString() const {
    std::size_t size = 0;
    // Only asks for the needed size; the error for the missing buffer is expected and left
    // unchecked.
    mbedtls_mpi_write_string(&value, 10, nullptr, 0, &size);
    std::string text(size, '\0');
    Check(mbedtls_mpi_write_string(&value, 10, text.data(), text.size(), &size));
    // Going through c_str drops the terminator and any spare bytes after it.
    return text.c_str();
}

}  // namespace volleyn
