/*
 * Reads DER one header at a time and hands out views, so the bytes must outlive the elements.
 */
#include "core/crypto/DerElement.h"

#include <mbedtls/asn1.h>

#include "core/crypto/Unsigned.h"

namespace volleyn {

DerElement DerElement::Parse(ByteView bytes) {
    if (bytes.empty()) return {};
    const unsigned char* first = Unsigned(bytes);
    auto* cursor = const_cast<unsigned char*>(first + 1);  // Mbed TLS only reads through it.
    std::size_t length = 0;
    // Also fails when the length reaches past the end of the bytes.
    if (mbedtls_asn1_get_len(&cursor, first + bytes.size(), &length) != 0) return {};
    return {*first, bytes.substr(cursor - first, length)};
}

std::vector<DerElement> DerElement::Entries() const {
    std::vector<DerElement> entries;
    for (ByteView rest = tag == Sequence ? body : ByteView(); !rest.empty();) {
        const DerElement& entry = entries.emplace_back(Parse(rest));
        // The tagless entry stays in the list, so a caller's tag check meets the error.
        if (entry.tag == None) break;
        // Skips header and body together.
        rest.remove_prefix(entry.body.data() + entry.body.size() - rest.data());
    }
    return entries;
}

DerElement DerElement::Entry(std::size_t index) const {
    const std::vector<DerElement> entries = Entries();
    return index < entries.size() ? entries[index] : DerElement();
}

}  // namespace volleyn
