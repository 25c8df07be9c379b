/*
 * Appends the records of an MS-NRBF stream to one buffer in the order of the calls. The
 * constructor writes the header and Finish the closing byte. In between, the caller has to write
 * just the members or elements that a Begin announced, in the announced order, as nothing here
 * counts them.
 */
#include "gameplay/save/NrbfWriter.h"

#include <bit>

namespace volleyn::Nrbf {
namespace {

constexpr ObjectId kNoHeaders = -1;

}  // namespace

Writer::Writer(ObjectId rootId) {
    Begin(RecordType::SerializedStreamHeader, rootId);
    for (const std::int32_t field : {kNoHeaders, kMajorVersion, kMinorVersion}) Int32(field);
}

void Writer::Library(ObjectId id, std::string_view name) {
    Begin(RecordType::BinaryLibrary, id);
    Text(name);
}

void Writer::BeginObject(ObjectId id, const ClassInfo& type) {
    // A later object of the class names the first object's id, not a number of the class. The
    // lookup goes by name alone, so one name must come with the same members each time.
    if (const auto [first, isNew] = described.emplace(type.name, id); !isNew) {
        Begin(RecordType::ClassWithId, id);
        return Int32(first->second);
    }
    Begin(type.library ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
    Text(type.name);
    Int32(static_cast<std::int32_t>(type.members.size()));
    for (const MemberInfo& member : type.members) Text(member.name);
    // Names, type bytes and extra type details form three separate runs in the format, so these
    // loops cannot be merged.
    for (const MemberInfo& member : type.members) Byte(member.type);
    for (const MemberInfo& member : type.members) Describe(member);
    if (type.library) Int32(type.library);
}

void Writer::Describe(const MemberInfo& member) {
    if (member.type == BinaryType::Primitive) Byte(member.primitive);
    if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) Text(member.className);
    if (member.type == BinaryType::Class) Int32(member.library);
}

void Writer::BeginArray(ObjectId id, std::int32_t length, std::string_view systemClass) {
    Begin(RecordType::BinaryArray, id);
    Byte(BinaryArrayType::Single);
    Int32(1);  // The rank.
    Int32(length);
    Byte(BinaryType::SystemClass);
    Text(systemClass);
}

void Writer::String(ObjectId id, std::string_view text) {
    Begin(RecordType::BinaryObjectString, id);
    Text(text);
}

void Writer::Int32(std::int32_t value) {
    // Lowest byte first on every machine: 258 goes out as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
}

void Writer::Single(float value) {
    Int32(std::bit_cast<std::int32_t>(value));
}

Bytes Writer::Finish() && {
    Byte(RecordType::MessageEnd);
    return std::move(bytes);
}

void Writer::Begin(RecordType record, ObjectId id) {
    Byte(record);
    Int32(id);
}

void Writer::Text(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes
    // 0xAC 0x02. An empty text is a single zero byte.
    for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
    Byte(length);
    bytes += text;
}

}  // namespace volleyn::Nrbf
