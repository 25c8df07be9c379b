#pragma once

#include <cstdint>
#include <stdexcept>

/// The part of the MS-NRBF binary format that a dictionary of plain records needs. The names are the standard's.
namespace volleyn::Nrbf {

using ObjectId = std::int32_t;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

enum class BinaryType : std::uint8_t { Primitive, String, Object, SystemClass, Class };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };
enum class BinaryArrayType : std::uint8_t { Single };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace volleyn::Nrbf
