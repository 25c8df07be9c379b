#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/util/Bytes.h"

/// The encodings, ciphers and hashes that our servers speak. Any thread may call them.
namespace volleyn::Cipher {

inline constexpr std::size_t DesKeyLen = 8;
inline const Bytes EmptyBytes;

inline Bytes GetBytes(std::string_view text) {
    return Bytes(text);
}
/// The bytes as a text: whatever is not valid UTF-8 becomes U+FFFD.
std::string GetString(ByteView bytes);

/// The URL-safe form has "-" and "_" for "+" and "/", and no padding.
std::string BytesToBase64String(ByteView bytes, bool urlSafe = false);
/// Throws std::invalid_argument for a text that is not Base64.
Bytes BytesFromBase64String(std::string_view text, bool urlSafe = false);
std::string ToBase64String(std::string_view text, bool urlSafe = false);
std::string FromBase64String(std::string_view text, bool urlSafe = false);

/// ECB mode with PKCS#7 padding. The result is EmptyBytes for empty input and after any failure.
Bytes DES(ByteView bytes, ByteView key, bool encrypt);
Bytes EncryptDES(std::string_view text, ByteView key);
Bytes DecryptDES(ByteView bytes, ByteView key);

/// The eight bytes at the offset, with their parity set. Throws when there are fewer.
Bytes MakeDesKey(ByteView bytes, std::size_t offset = 0);
void SetParityBit(Bytes& bytes, std::size_t offset = 0);

Bytes EncryptHmacSHA256(std::string_view text, std::string_view key);
/// In lower-case hexadecimal; empty for an empty text.
std::string HashMD5(std::string_view text);

}  // namespace volleyn::Cipher
