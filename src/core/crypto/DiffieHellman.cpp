/*
 * Derives a DES key from one side's private key and the other side's public key, and decrypts a
 * text with it. The public key yields y; the private key yields x and the modulus, and y to the
 * power x gives the secret. Each parser walks the DER by position and checks tags on the way, so a
 * missing element ends in an exception.
 */
#include "core/crypto/DiffieHellman.h"

#include <span>

#include <fmt/format.h>

#include "core/crypto/Cipher.h"
#include "core/crypto/Unsigned.h"
#include "platform/base/Console.h"

namespace volleyn::DiffieHellman {
namespace {

DerElement Expect(DerElement element, DerElement::Tag tag, const std::string& complaint) {
    if (element.tag != tag) throw std::invalid_argument(complaint);
    return element;
}

DerElement ExpectSequence(DerElement element) {
    return Expect(element, DerElement::Sequence, "d is not a SEQUENCE");
}

void LogElement(std::string_view name, const DerElement& element) {
    const std::span bytes(Unsigned(element.body), element.body.size());
    Console::Info("{} tag={} body={:02x}", name, element.tag, fmt::join(bytes, ""));
}

}  // namespace

std::string DecryptDesKey(std::string_view cipherText, std::string_view otherPublicKey,
                          std::string_view ownPrivateKey) {
    // Uses the first eight of the secret's 128 bytes, with their parity set.
    const Bytes key = Cipher::MakeDesKey(ParsePrivateKey(ownPrivateKey, ParsePublicKey(otherPublicKey)));
    return Cipher::BytesToBase64String(Cipher::DecryptDES(Cipher::BytesFromBase64String(cipherText, true), key));
}

BigInteger ParsePublicKey(std::string_view text) {
    // Must stay alive while the elements below are in use, as they only view it.
    const Bytes der = Cipher::BytesFromBase64String(text, true);
    const DerElement d = ExpectSequence(DerElement::Parse(der));
    // Called for its checks: another algorithm or malformed parameters throw here.
    ParseOidAndParams(d.Entry(0));
    ByteView bits = Expect(d.Entry(1), DerElement::BitString, "d1 is not a BitString").body;
    if (!bits.empty()) bits.remove_prefix(1);  // The count of padding bits.
    // The bit string wraps a second DER element, the INTEGER y. If that is malformed its body is
    // empty, and MakeBigInteger throws.
    return MakeBigInteger(DerElement::Parse(bits).body);
}

Bytes ParsePrivateKey(std::string_view text, const BigInteger& y) {
    const Bytes der = Cipher::BytesFromBase64String(text, true);
    const DerElement d = ExpectSequence(DerElement::Parse(der));
    const BigInteger version = MakeBigInteger(Expect(d.Entry(0), DerElement::Integer, "d0 is not a INTEGER").body);
    if (!version.IsZero()) {
        throw std::invalid_argument("version mismatch: (supported: 0, parsed: " + version.ToString());
    }
    const std::vector<BigInteger> parameters = ParseOidAndParams(d.Entry(1));
    const ByteView x = Expect(d.Entry(2), DerElement::OctetString, "d2 is not a OctetString").body;
    // The octet string likewise wraps the INTEGER x. The first parameter is the modulus p.
    return GetSecretKey(MakeBigInteger(DerElement::Parse(x).body), y, parameters.front());
}

Bytes GetSecretKey(const BigInteger& x, const BigInteger& y, const BigInteger& modulus) {
    // The width is fixed, so a small secret keeps its leading zeros and the key is cut from the
    // same place on both sides.
    if (auto secret = y.ModPow(x, modulus).ToBytes(DhKeySize / 8)) return *secret;
    throw std::invalid_argument("Generated secret is out-of-range");
}

std::vector<BigInteger> ParseOidAndParams(const DerElement& d) {
    const DerElement oid = Expect(ExpectSequence(d).Entry(0), DerElement::Oid, "oid is not a OID");
    if (!CompareByteArrays(oid.body, OidBytes)) throw std::invalid_argument("Unmatched OID");
    std::vector<BigInteger> parameters;
    for (const DerElement& entry : Expect(d.Entry(1), DerElement::Sequence, "paramDer is not a SEQUENCE").Entries()) {
        // A malformed entry has no tag and fails here, instead of quietly shortening the list.
        Expect(entry, DerElement::Integer, fmt::format("item {} not a INTEGER", parameters.size()));
        parameters.push_back(MakeBigInteger(entry.body));
    }
    // Callers may rely on p and g being present.
    if (parameters.size() < 2) throw std::invalid_argument(fmt::format("Not enough param: len={}", parameters.size()));
    return parameters;
}

// BigInteger itself accepts empty bytes, so a missing body has to be refused here.
BigInteger MakeBigInteger(ByteView bytes) {
    if (bytes.empty()) throw std::invalid_argument("Empty bytes");
    return BigInteger(bytes);
}

// Goes one level deep: a nested SEQUENCE is logged as the hexadecimal of its body.
void LogDer(const DerElement& d) {
    if (d.tag != DerElement::Sequence) return LogElement("d", d);
    int index = 0;
    for (const DerElement& entry : d.Entries()) LogElement(fmt::format("item {}", index++), entry);
}

}  // namespace volleyn::DiffieHellman
