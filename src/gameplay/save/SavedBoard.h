#pragma once

#include <memory>
#include <vector>

#include "core/util/Bytes.h"
#include "gameplay/save/BoxData.h"

namespace volleyn {

/// The records of a table's boxes, in the order in which they came. A live box shares its record with it.
/// Stored, it is a generic dictionary from id to record in the MS-NRBF format.
struct SavedBoard {
    /// Throws Nrbf::FormatError for anything but such a dictionary, whatever libraries its types name.
    static SavedBoard Deserialize(ByteView bytes);
    Bytes Serialize() const;

    std::vector<std::shared_ptr<BoxData>> boxes;
};

}  // namespace volleyn
