/*
 * Decodes a binary record stream into a table of objects by id. The constructor reads the header
 * and then records up to MessageEnd, with the Take methods cutting bytes off the front of `rest`.
 * ReadRecord, ReadObject and ReadValue call each other for nested data, and a nested object is
 * represented in its parent by a Reference that is resolved on access. Class descriptions are kept
 * by id, since later records may reuse them. Member names are views into the input, so the bytes
 * must outlive the Reader.
 */
#include "gameplay/save/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace volleyn::Nrbf {
namespace {

// Far beyond what a board needs.
constexpr int kDeepestNesting = 16;
// Checked before ReadClass sizes its list of names, so a huge count cannot claim memory.
constexpr std::size_t kMostMembers = 64;

// Five groups of seven bits make 35, enough for any 32-bit length.
constexpr int kMostLengthBytes = 5;

void Expect(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

}  // namespace

Reader::Reader(ByteView bytes) : rest(bytes) {
    ReadHeader();
    while (!TakeIf(RecordType::MessageEnd)) ReadRecord(0);
    references.push_back(rootId);
    // A reference may point to an object that comes later in the stream, so the check has to wait
    // for the end. The root is checked along with the rest.
    for (const ObjectId id : references) Expect(objects.contains(id), "a reference leads nowhere");
}

std::string_view Reader::ClassName(const Value& object) const {
    return Resolve<Instance>(object).type->name;
}

std::optional<Value> Reader::FindMember(const Value& object, std::string_view name) const {
    const Instance& instance = Resolve<Instance>(object);
    const auto& names = instance.type->memberNames;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // The positions match because ReadClass stores one layout for each name and ReadInstance one
    // value for each layout.
    return instance.members[found - names.begin()];
}

Value Reader::Member(const Value& object, std::string_view name) const {
    const std::optional<Value> member = FindMember(object, name);
    Expect(member.has_value(), "a member is missing");
    return *member;
}

void Reader::ReadHeader() {
    Expect(TakeIf(RecordType::SerializedStreamHeader), "the header is missing");
    rootId = TakeInt32();
    TakeInt32();  // The id of the remoting headers.
    Expect(TakeInt32() == kMajorVersion && TakeInt32() == kMinorVersion, "the version is unknown");
}

Value Reader::ReadRecord(int depth) {
    Expect(depth <= kDeepestNesting, "records are nested too deeply");
    // A library record yields no value and may stand in front of the record that does, so it is
    // taken in first.
    while (TakeIf(RecordType::BinaryLibrary)) {
        const ObjectId id = TakeInt32();
        libraries[id] = TakeString();
    }

    const auto record = TakeByte<RecordType>();
    // This kind and the next carry no object id, so both must be handled before the id is read.
    if (record == RecordType::ObjectNull) return {};
    if (record == RecordType::MemberPrimitiveTyped) return ReadPrimitive(TakeByte<PrimitiveType>());

    const ObjectId id = TakeInt32();
    if (record == RecordType::MemberReference) {
        references.push_back(id);
    } else {
        // The object is read to its end before it is entered, so nested objects get into the table
        // ahead of their parent.
        Expect(objects.emplace(id, ReadObject(record, id, depth)).second, "an id is used twice");
    }
    return Reference{id};
}

Reader::Object Reader::ReadObject(RecordType record, ObjectId id, int depth) {
    switch (record) {
        case RecordType::BinaryObjectString: return TakeString();
        case RecordType::BinaryArray: return ReadArray(depth);
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            // The class goes in under the id of its first object, and before the members are read,
            // so that a nested ClassWithId can already name it.
            const auto [type, isNew] = classes.emplace(id, ReadClass(record == RecordType::ClassWithMembersAndTypes));
            Expect(isNew, "an id is used twice");
            return ReadInstance(type->second, depth);
        }
        case RecordType::ClassWithId: {
            const auto type = classes.find(TakeInt32());
            Expect(type != classes.end(), "a class is unknown");
            return ReadInstance(type->second, depth);
        }
        default: throw FormatError("a record is of an unexpected kind");
    }
}

Value Reader::ReadValue(Layout layout, int depth) {
    // A layout with a primitive type means that the bare value follows without a record byte.
    // Otherwise a whole record follows, one level deeper.
    return layout ? ReadPrimitive(*layout) : ReadRecord(depth + 1);
}

Value Reader::ReadPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return TakeByte() != 0;
        case PrimitiveType::Int32: return TakeInt32();
        case PrimitiveType::Single: return std::bit_cast<float>(TakeInt32());
    }
    throw FormatError("a primitive is of an unexpected type");
}

Reader::Class Reader::ReadClass(bool hasLibrary) {
    Class type{TakeString()};
    type.memberNames.resize(TakeCount(kMostMembers));
    for (std::string_view& name : type.memberNames) name = TakeString();
    // The type bytes of all members come first and their details after them. Take runs once,
    // before the loop, so ReadLayout finds `rest` at the details, in member order.
    for (const char binaryType : Take(type.memberNames.size())) {
        type.memberLayouts.push_back(ReadLayout(static_cast<BinaryType>(binaryType)));
    }
    // The library id stands behind the member details, and system classes have none.
    if (hasLibrary) CheckLibrary();
    return type;
}

Reader::Layout Reader::ReadLayout(BinaryType type) {
    Expect(type <= BinaryType::Class, "a member is of an unexpected type");
    if (type == BinaryType::Primitive) return TakeByte<PrimitiveType>();
    // The type's name is not used, but it must be consumed to reach what follows.
    if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeString();
    if (type == BinaryType::Class) CheckLibrary();
    return std::nullopt;
}

Reader::Instance Reader::ReadInstance(const Class& type, int depth) {
    // The instance keeps a pointer to its class, so the entries of `classes` must not move when
    // others are added.
    Instance instance{&type};
    for (const Layout layout : type.memberLayouts) instance.members.push_back(ReadValue(layout, depth));
    return instance;
}

Reader::Array Reader::ReadArray(int depth) {
    Expect(TakeByte<BinaryArrayType>() == BinaryArrayType::Single && TakeInt32() == 1, "an array is not a plain list");
    // An element takes at least one byte, so a length above the bytes left cannot be true.
    const std::size_t length = TakeCount(rest.size());
    const Layout layout = ReadLayout(TakeByte<BinaryType>());
    Array elements;
    while (elements.size() < length) elements.push_back(ReadValue(layout, depth));
    return elements;
}

void Reader::CheckLibrary() {
    Expect(libraries.contains(TakeInt32()), "a library is unknown");
}

ByteView Reader::Take(std::size_t count) {
    Expect(count <= rest.size(), "the stream ends too soon");
    // The count must be checked first, as substr would throw a different exception past the end.
    // exchange hands back the old view while `rest` moves on, and the last substr cuts that view
    // to the bytes taken.
    return std::exchange(rest, rest.substr(count)).substr(0, count);
}

bool Reader::TakeIf(RecordType record) {
    if (!rest.starts_with(static_cast<char>(record))) return false;
    rest.remove_prefix(1);
    return true;
}

std::int32_t Reader::TakeInt32() {
    std::uint32_t bits = 0;
    // The lowest byte comes first: 2C 01 00 00 is 300.
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{TakeByte()} << shift;
    return static_cast<std::int32_t>(bits);
}

std::size_t Reader::TakeCount(std::size_t limit) {
    const std::int32_t count = TakeInt32();
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    Expect(count >= 0 && static_cast<std::size_t>(count) <= limit, "a count is out of range");
    return static_cast<std::size_t>(count);
}

// The length comes seven bits at a time, lowest first. The eighth bit says that more follow.
std::string_view Reader::TakeString() {
    std::uint64_t length = 0;
    for (int index = 0; index < kMostLengthBytes; ++index) {
        const std::uint8_t byte = TakeByte();
        // The bytes AC 02 give 44 and then 2 << 7 = 256, together 300. The 64-bit sum has room for
        // all 35 bits.
        length |= std::uint64_t{byte & 0x7Fu} << 7 * index;
        Expect(length <= rest.size(), "a string is longer than the stream");
        if (byte < 0x80) return Take(static_cast<std::size_t>(length));
    }
    throw FormatError("a string's length does not end");
}

}  // namespace volleyn::Nrbf
