/*
 * Checks the ciphers, hashes and key agreement against published vectors and OpenSSL output, then
 * feeds them malformed input. The ways of failing are part of what is tested: DES encryption and
 * decryption answer with empty bytes, while Base64 decoding, key parsing and the size checks
 * throw. Small DER structures are put together by hand, so that each parsing error can be reached
 * on its own.
 */
#include "core/crypto/Cipher.h"
#include "core/crypto/DiffieHellman.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"
#include "support/Throws.h"

namespace volleyn {
namespace {

using namespace Cipher;
using namespace DiffieHellman;
using testing::StartsWith;

// Needs an even number of digits, as two make one byte; a lone last digit would become a byte of
// its own.
Bytes Hex(std::string_view digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

TEST(Cipher, Base64MatchesRfc4648) {
    for (const auto& [plain, coded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}}) {
        EXPECT_EQ(ToBase64String(plain), coded);
        EXPECT_EQ(FromBase64String(coded), plain);
        EXPECT_EQ(FromBase64String(ToBase64String(plain, true), true), plain);
    }
    // FB FF splits into the six-bit groups 111110, 111111 and 1111 with two zero bits added: 62,
    // 63 and 60, written as "+", "/" and "8". The URL-safe form replaces the first two signs and
    // drops the padding.
    EXPECT_EQ(BytesToBase64String(Hex("fbff")), "+/8=");
    EXPECT_EQ(BytesToBase64String(Hex("fbff"), true), "-_8");
    EXPECT_EQ(BytesFromBase64String("-_8", true), Hex("fbff"));
}

TEST(Cipher, RefusesWhatIsNotBase64) {
    // Five characters cannot be valid even without padding, since the one left over after a group
    // of four holds just six bits.
    EXPECT_EQ(ErrorOf([] { BytesFromBase64String("abcde", true); }), "FromBase64String: Bad base64 string: abcde");
    // In this order: missing padding, a sign outside the alphabet, data after the padding, padding
    // alone, and URL-safe signs in the standard form.
    for (const char* text : {"Zg", "Z*==", "Zg==Zg==", "====", "-_8="}) {
        EXPECT_THROW(BytesFromBase64String(text), std::invalid_argument) << text;
    }
}

TEST(Cipher, TextFromBytesIsAlwaysValidUtf8) {
    // FF cannot occur in UTF-8 and becomes U+FFFD; C3 A9 is a valid pair and stays.
    EXPECT_EQ(GetString("a\xFF\"\xC3\xA9"), "a\uFFFD\"\u00E9");
}

TEST(Cipher, DesMatchesFips81AndOpenSsl) {
    for (const auto& [key, plain, blocks] : {std::tuple{"0123456789abcdef", Bytes("Now is the time for all "),
                                                        "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"},
                                             {"133457799bbcdff1", Hex("0123456789abcdef"), "85e813540f0ab405"}}) {
        const Bytes sealed = EncryptDES(plain, Hex(key));
        // The vectors cover the text without padding, so only the beginning can be compared. Both
        // texts, of 24 and 8 bytes, fill whole blocks and therefore get eight more bytes.
        EXPECT_THAT(sealed, StartsWith(Hex(blocks))) << key;
        EXPECT_EQ(sealed.size(), plain.size() + 8) << "a whole block of padding";
        EXPECT_EQ(DecryptDES(sealed, Hex(key)), plain);
    }
    EXPECT_EQ(BytesToBase64String(EncryptDES("Volleyn", "12345678")), "cWIOBBoCeZ0=");
}

TEST(Cipher, DesAnswersNothingAfterAnyFailure) {
    const Bytes key = "12345678";
    EXPECT_EQ(EncryptDES("", key), "");
    EXPECT_EQ(EncryptDES("text", "1234567"), "");
    EXPECT_EQ(EncryptDES("text", Bytes(8, '\0')), "") << "a weak key, but for its parity";
    EXPECT_EQ(DecryptDES("twelve bytes", key), "");
    // Eight bytes encrypt to two blocks. Cutting off the second removes the real padding, so that
    // the end of the chosen bytes is read as padding instead. 00 and 09 are outside the range 1 to
    // 8, and a final 02 needs another 02 before it but finds 03.
    for (const char* lastBlock : {"6161616161616100", "6161616161616109", "6161616161610302"}) {
        EXPECT_EQ(DecryptDES(EncryptDES(Hex(lastBlock), key).substr(0, 8), key), "") << lastBlock;
    }
}

TEST(Cipher, DesKeysGetOddParity) {
    // The key is read from offset 1, so AA is skipped. The lowest bit of each byte is then chosen
    // to make the count of one bits odd: 00 becomes 01, 03 becomes 02 and 12 becomes 13, while FE
    // has seven and stays.
    EXPECT_EQ(MakeDesKey(Hex("aa0001fe03ff801012"), 1), Hex("0101fe02fe801013"));
    // Only seven bytes are left after offset 1.
    EXPECT_EQ(ErrorOf([] { MakeDesKey("12345678", 1); }), "Wrong key size");
}

TEST(Cipher, HashesMatchRfc4231AndRfc1321) {
    // The last key has 131 bytes, more than the 64-byte block of SHA-256, so HMAC must hash it
    // first.
    const std::tuple<Bytes, Bytes, const char*> macs[] = {
        {Bytes(20, '\x0B'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Bytes(20, '\xAA'), Bytes(50, '\xDD'), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {Bytes(131, '\xAA'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& [key, text, mac] : macs) EXPECT_EQ(EncryptHmacSHA256(text, key), Hex(mac)) << text;

    for (const auto& [text, digest] :
         {std::pair<std::string, const char*>{"a", "0cc175b9c0f1b6a831c399e269772661"},
          {"abc", "900150983cd24fb0d6963f7d28e17f72"},
          {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
          {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
          {fmt::format("{0}{0}{0}{0}{0}{0}{0}{0}", "1234567890"), "57edf4a22be3c955ac49da2e2107b67a"}}) {
        EXPECT_EQ(HashMD5(text), digest);
    }
    // Empty text gives an empty answer here, not the MD5 digest of zero bytes.
    EXPECT_EQ(HashMD5(""), "");
}

/// The keys are from `openssl genpkey`, the secret from `openssl pkeyutl -derive` on the other side, and the wrapped
/// text from `openssl enc -des-ecb`.
struct KeyExchange : testing::Test {
    // Writes the length as one byte, which is correct DER only for bodies of up to 127 bytes.
    static std::string Der(int tag, const Bytes& body) {
        return Bytes{static_cast<char>(tag), static_cast<char>(body.size())} + body;
    }

    const std::string publicKey = ReadFixture("dh/other-public.b64");
    const std::string privateKey = ReadFixture("dh/own-private.b64");
};

TEST_F(KeyExchange, AgreesWithOpenSsl) {
    // The call returns the shared secret, worked out from the private key and the other side's
    // public number.
    EXPECT_EQ(ParsePrivateKey(privateKey, ParsePublicKey(publicKey)),
              BytesFromBase64String(ReadFixture("dh/secret.b64"), true));
    EXPECT_EQ(DecryptDesKey(ReadFixture("dh/wrapped.b64"), publicKey, privateKey), ToBase64String("open sesame"));
}

TEST_F(KeyExchange, TheSecretIsExactly128Bytes) {
    const BigInteger two("\x02");
    const BigInteger wideModulus("\x7F" + Bytes(140, '\xFF'));
    // 2 to the power of 9 is 0200 in hex and is filled up with zeros in front. 2 to the power of
    // 1023 just fits, with 80 as its first byte, and 2 to the power of 1024 needs a 129th byte.
    // The modulus has 141 bytes, so it reduces none of them.
    EXPECT_EQ(GetSecretKey(BigInteger("\x09"), two, wideModulus), Bytes(126, '\0') + Hex("0200"));
    EXPECT_EQ(GetSecretKey(BigInteger("\x03\xFF"), two, wideModulus), "\x80" + Bytes(127, '\0'));
    // Built with Hex because a zero byte in a plain literal would end the string early.
    EXPECT_EQ(ErrorOf([&] { GetSecretKey(BigInteger(Hex("0400")), two, wideModulus); }),
              "Generated secret is out-of-range");
}

TEST_F(KeyExchange, NamesWhatIsWrongWithAKey) {
    const auto sequence = [](const Bytes& body) { return Der(0x30, body); };
    const Bytes oid = Der(6, Bytes(OidBytes));
    const Bytes zero = Der(2, Hex("00"));
    const Bytes seven = Der(2, "\x07");
    const Bytes algorithm = sequence(oid + sequence(seven + seven));

    // Each input is well formed up to the element that its message complains about, so the cases
    // follow the parser from the outside in.
    const std::pair<Bytes, const char*> publicKeys[] = {
        {seven, "d is not a SEQUENCE"},
        {sequence(sequence(seven)), "oid is not a OID"},
        {sequence(sequence(Der(6, "other"))), "Unmatched OID"},
        {sequence(sequence(oid)), "paramDer is not a SEQUENCE"},
        {sequence(sequence(oid + sequence(seven + oid))), "item 1 not a INTEGER"},
        {sequence(sequence(oid + sequence(seven))), "Not enough param: len=1"},
        {sequence(algorithm + seven), "d1 is not a BitString"},
        {sequence(algorithm + Der(3, "")), "Empty bytes"},
    };
    for (const auto& [der, error] : publicKeys) {
        EXPECT_EQ(ErrorOf([&] { ParsePublicKey(BytesToBase64String(der, true)); }), error);
    }
    const std::pair<Bytes, const char*> privateKeys[] = {
        {sequence(oid), "d0 is not a INTEGER"},
        {sequence(Der(2, "\xFE") + algorithm), "version mismatch: (supported: 0, parsed: -2"},
        {sequence(zero + algorithm), "d2 is not a OctetString"},
        {sequence(zero + sequence(oid + sequence(zero + seven)) + Der(4, seven)), "Integer is out-of-range"},
    };
    for (const auto& [der, error] : privateKeys) {
        EXPECT_EQ(ErrorOf([&] { ParsePrivateKey(BytesToBase64String(der, true), BigInteger("\x02")); }), error);
    }
}

TEST_F(KeyExchange, SurvivesKeysCutOrGarbledAtEveryByte) {
    const BigInteger y = ParsePublicKey(publicKey);
    const Bytes der = BytesFromBase64String(privateKey, true);
    const Bytes secret = ParsePrivateKey(privateKey, y);
    for (std::size_t at = 0; at < der.size(); ++at) {
        // Any cut leaves the outer SEQUENCE shorter than its stated length, so the error is the
        // same at each position, including the empty input at 0.
        EXPECT_EQ(ErrorOf([&] { ParsePrivateKey(BytesToBase64String(der.substr(0, at), true), y); }),
                  "d is not a SEQUENCE");
        Bytes garbled = der;
        garbled[at] = static_cast<char>(~garbled[at]);
        // Inverting a byte may still leave a key that can be parsed; its secret must then have the
        // usual length. Otherwise std::invalid_argument is the one exception that is accepted, and
        // any other fails the test.
        try {
            EXPECT_EQ(ParsePrivateKey(BytesToBase64String(garbled, true), y).size(), secret.size());
        } catch (const std::invalid_argument&) {
        }
    }
}

}  // namespace
}  // namespace volleyn
