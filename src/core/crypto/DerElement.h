#pragma once

#include <vector>

#include "core/util/Bytes.h"

namespace volleyn {

/// One element of ASN.1 DER, as a view of the bytes that it was read from. Where bytes are missing or malformed it
/// has no tag and no body, so it fails whatever check comes next.
struct DerElement {
    enum Tag : unsigned char { None = 0, Integer = 2, BitString = 3, OctetString = 4, Oid = 6, Sequence = 0x30 };

    /// The first element of the bytes.
    static DerElement Parse(ByteView bytes);

    /// The elements inside a SEQUENCE.
    std::vector<DerElement> Entries() const;
    DerElement Entry(std::size_t index) const;

    unsigned char tag = None;
    ByteView body;
};

}  // namespace volleyn
