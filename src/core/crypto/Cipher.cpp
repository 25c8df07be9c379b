/*
 * Converts between texts, bytes and Base64, and computes DES, HMAC-SHA256 and MD5 through Mbed
 * TLS. Both directions of DES pass through one function, which checks the key, adds or strips the
 * padding and leaves the block work to a helper. Errors take two forms: bad Base64 and a short key
 * source throw, while a refused key, length or padding gives empty bytes. Nothing is kept between
 * calls.
 */
#include "core/crypto/Cipher.h"

#include <algorithm>
#include <stdexcept>

#include <mbedtls/base64.h>
#include <mbedtls/des.h>
#include <mbedtls/md.h>
#include <nlohmann/json.hpp>

#include "core/crypto/Md5.h"
#include "core/crypto/Unsigned.h"
#include "core/util/BitwiseUtil.h"

namespace volleyn::Cipher {
namespace {

constexpr std::size_t kDesBlock = 8;

[[noreturn]] void ThrowBadBase64(std::string_view text) {
    throw std::invalid_argument("FromBase64String: Bad base64 string: " + std::string(text));
}

// Adds one to eight bytes, each holding their count: 5 bytes gain three of 0x03, and 16 bytes gain
// a whole block of 0x08, so the last byte can be read as a count.
Bytes Padded(ByteView bytes) {
    const std::size_t count = kDesBlock - bytes.size() % kDesBlock;
    return Bytes(bytes).append(count, static_cast<char>(count));
}

/// Empty when the padding is wrong.
Bytes Unpadded(ByteView blocks) {
    // The blocks must not be empty. They hold at least eight bytes and the count is at most eight,
    // so the subtraction below cannot wrap.
    const std::size_t count = static_cast<unsigned char>(blocks.back());
    if (count == 0 || count > kDesBlock) return EmptyBytes;
    const ByteView content = blocks.substr(0, blocks.size() - count);
    // Searches only the tail for a byte that differs from the last one; finding none means that
    // the padding is whole.
    return blocks.find_first_not_of(blocks.back(), content.size()) == blocks.npos ? Bytes(content) : EmptyBytes;
}

// Works in place on its own copy, whose size must be a multiple of eight. The direction lies in
// the key schedule alone, so one call serves for both.
Bytes CryptBlocks(Bytes blocks, ByteView key, bool encrypt) {
    mbedtls_des_context des;
    mbedtls_des_init(&des);
    (encrypt ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec)(&des, Unsigned(key));
    for (std::size_t at = 0; at < blocks.size(); at += kDesBlock) {
        mbedtls_des_crypt_ecb(&des, Unsigned(blocks) + at, Unsigned(blocks) + at);
    }
    mbedtls_des_free(&des);
    return blocks;
}

// The parity bits take no part in the cipher, so a key is weak whatever they are.
bool IsUsableKey(ByteView key) {
    // Comes first because MakeDesKey throws for a shorter key and cuts a longer one to eight
    // bytes.
    if (key.size() != DesKeyLen) return false;
    Bytes withParity = MakeDesKey(key);
    return mbedtls_des_key_check_weak(Unsigned(withParity)) == 0;
}

}  // namespace

// The JSON writer is the UTF-8 checker that we have.
std::string GetString(ByteView bytes) {
    using nlohmann::json;
    // With the replace handler, dump writes U+FFFD for malformed bytes where the default would
    // throw; parsing then undoes the quotes and escapes.
    return json::parse(json(bytes).dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string BytesToBase64String(ByteView bytes, bool urlSafe) {
    std::string text(bytes.size() / 3 * 4 + 5, '\0');  // With room for a last group and the terminator.
    std::size_t length = 0;
    mbedtls_base64_encode(Unsigned(text), text.size(), &length, Unsigned(bytes), bytes.size());
    text.resize(length);
    if (urlSafe) {
        std::ranges::replace(text, '+', '-');
        std::ranges::replace(text, '/', '_');
        std::erase(text, '=');
    }
    return text;
}

Bytes BytesFromBase64String(std::string_view text, bool urlSafe) {
    std::string standard(text);
    std::erase_if(standard, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (urlSafe) {
        // A remainder of 2 gets "==" and one of 3 gets "=". A remainder of 1 fits no Base64 text
        // and stays, so that the length check below throws.
        if (standard.size() % 4 > 1) standard.append(4 - standard.size() % 4, '=');
        std::ranges::replace(standard, '-', '+');
        std::ranges::replace(standard, '_', '/');
    }
    if (standard.size() % 4 != 0) ThrowBadBase64(text);

    // The most that the text can hold: "QQ==" reserves three bytes and decodes to one, hence the
    // resize.
    Bytes bytes(standard.size() / 4 * 3, '\0');
    std::size_t length = 0;
    if (mbedtls_base64_decode(Unsigned(bytes), bytes.size(), &length, Unsigned(standard), standard.size()) != 0) {
        ThrowBadBase64(text);
    }
    bytes.resize(length);
    return bytes;
}

std::string ToBase64String(std::string_view text, bool urlSafe) {
    return BytesToBase64String(text, urlSafe);
}

std::string FromBase64String(std::string_view text, bool urlSafe) {
    return GetString(BytesFromBase64String(text, urlSafe));
}

Bytes DES(ByteView bytes, ByteView key, bool encrypt) {
    if (bytes.empty() || !IsUsableKey(key)) return EmptyBytes;
    if (encrypt) return CryptBlocks(Padded(bytes), key, true);
    // A partial last block would make CryptBlocks run past the end, so the length is checked
    // first.
    return bytes.size() % kDesBlock == 0 ? Unpadded(CryptBlocks(Bytes(bytes), key, false)) : EmptyBytes;
}

Bytes EncryptDES(std::string_view text, ByteView key) {
    return DES(text, key, true);
}

Bytes DecryptDES(ByteView bytes, ByteView key) {
    return DES(bytes, key, false);
}

Bytes MakeDesKey(ByteView bytes, std::size_t offset) {
    // The offset is compared first, since the unsigned subtraction would wrap for one beyond the
    // end.
    if (offset > bytes.size() || bytes.size() - offset < DesKeyLen) throw std::invalid_argument("Wrong key size");
    Bytes key(bytes.substr(offset, DesKeyLen));
    SetParityBit(key);
    return key;
}

void SetParityBit(Bytes& bytes, std::size_t offset) {
    for (std::size_t i = offset; i < bytes.size() && i - offset < DesKeyLen; ++i) {
        const int upper = bytes[i] & 0xFE;
        // Makes the number of set bits odd: 0x06 has two and becomes 0x07, while 0x03 is masked to
        // 0x02, has one and stays 0x02.
        bytes[i] = static_cast<char>(upper | (BitwiseUtil::BitCount(upper) + 1) % 2);
    }
}

Bytes EncryptHmacSHA256(std::string_view text, std::string_view key) {
    const mbedtls_md_info_t* sha256 = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    Bytes digest(mbedtls_md_get_size(sha256), '\0');
    const int error = mbedtls_md_hmac(sha256, Unsigned(key), key.size(), Unsigned(text), text.size(), Unsigned(digest));
    return error == 0 ? digest : EmptyBytes;
}

std::string HashMD5(std::string_view text) {
    // The temporary lives to the end of the expression, so the reference that Add returns is still
    // valid in Finish.
    return text.empty() ? "" : Md5().Add(text).Finish();
}

}  // namespace volleyn::Cipher
