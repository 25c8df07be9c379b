#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/util/Bytes.h"
#include "gameplay/save/Nrbf.h"

namespace volleyn::Nrbf {

struct Reference {
    ObjectId id;
};

/// A member or an element. The empty alternative is null.
using Value = std::variant<std::monostate, bool, std::int32_t, float, Reference>;

/// Reads a stream into inert values: no name in it makes anything be built. Time and memory grow no faster than the
/// input, which must outlive the reader. Every operation throws FormatError when the stream is not as it expects.
class Reader {
public:
    explicit Reader(ByteView bytes);

    Value Root() const { return Reference{rootId}; }

    std::string_view ClassName(const Value& object) const;
    std::optional<Value> FindMember(const Value& object, std::string_view name) const;
    Value Member(const Value& object, std::string_view name) const;
    const std::vector<Value>& Elements(const Value& array) const { return Resolve<Array>(array); }
    std::string_view Text(const Value& string) const { return Resolve<std::string_view>(string); }

    template <class T, class Variant>
    static const T& As(const Variant& value) {
        if (const T* held = std::get_if<T>(&value)) return *held;
        throw FormatError("a value is of the wrong type");
    }

private:
    /// How a value is written: as that bare primitive, or else as a record.
    using Layout = std::optional<PrimitiveType>;

    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<Layout> memberLayouts;
    };

    struct Instance {
        const Class* type;
        std::vector<Value> members;
    };

    using Array = std::vector<Value>;
    using Object = std::variant<std::string_view, Instance, Array>;

    template <class T>
    const T& Resolve(const Value& value) const {
        return As<T>(objects.at(As<Reference>(value).id));
    }

    void ReadHeader();
    Value ReadRecord(int depth);
    Value ReadValue(Layout layout, int depth);
    Value ReadPrimitive(PrimitiveType type);
    Class ReadClass(bool hasLibrary);
    Layout ReadLayout(BinaryType type);
    Instance ReadInstance(const Class& type, int depth);
    Array ReadArray(int depth);
    Object ReadObject(RecordType record, ObjectId id, int depth);
    void CheckLibrary();

    ByteView Take(std::size_t count);
    template <class Enum = std::uint8_t>
    Enum TakeByte() {
        return static_cast<Enum>(static_cast<std::uint8_t>(Take(1)[0]));
    }
    bool TakeIf(RecordType record);
    std::int32_t TakeInt32();
    std::size_t TakeCount(std::size_t limit);
    std::string_view TakeString();

    ByteView rest;
    ObjectId rootId = 0;
    std::map<ObjectId, std::string_view> libraries;
    std::map<ObjectId, Class> classes;
    std::map<ObjectId, Object> objects;
    std::vector<ObjectId> references;
};

}  // namespace volleyn::Nrbf
