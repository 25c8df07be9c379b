#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/crypto/BigInteger.h"
#include "core/crypto/DerElement.h"

/// Key agreement after PKCS #3. A key is the URL-safe Base64 of its DER form, and one that is malformed throws
/// std::invalid_argument.
namespace volleyn::DiffieHellman {

inline constexpr int DhKeySize = 1024;
/// 1.2.840.113549.1.3.1
inline constexpr ByteView OidBytes = "\x2A\x86\x48\x86\xF7\x0D\x01\x03\x01";

/// Decrypts URL-safe Base64 under the DES key at the start of the shared secret, and answers standard Base64.
std::string DecryptDesKey(std::string_view cipherText, std::string_view otherPublicKey, std::string_view ownPrivateKey);

/// The other side's y.
BigInteger ParsePublicKey(std::string_view text);
/// The secret that this key shares with the holder of y.
Bytes ParsePrivateKey(std::string_view text, const BigInteger& y);
/// y to the power x, in DhKeySize bits.
Bytes GetSecretKey(const BigInteger& x, const BigInteger& y, const BigInteger& modulus);

/// The parameters p, g and any others of an algorithm identifier.
std::vector<BigInteger> ParseOidAndParams(const DerElement& d);
BigInteger MakeBigInteger(ByteView bytes);
inline bool CompareByteArrays(ByteView a, ByteView b) {
    return a == b;
}
void LogDer(const DerElement& d);

}  // namespace volleyn::DiffieHellman
