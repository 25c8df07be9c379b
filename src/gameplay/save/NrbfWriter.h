#pragma once

#include <map>
#include <span>
#include <string_view>

#include "core/util/Bytes.h"
#include "gameplay/save/Nrbf.h"

namespace volleyn::Nrbf {

struct MemberInfo {
    std::string_view name;
    BinaryType type;
    /// Of a Primitive.
    PrimitiveType primitive{};
    /// Of a SystemClass or a Class, and the library of the latter.
    std::string_view className;
    ObjectId library = 0;
};

struct ClassInfo {
    std::string_view name;
    std::span<const MemberInfo> members;
    /// 0 for a class of the system library.
    ObjectId library = 0;
};

/// Writes a stream record by record. After a Begin, the caller writes each member or element in turn.
class Writer {
public:
    explicit Writer(ObjectId rootId);

    void Library(ObjectId id, std::string_view name);
    /// Describes the class the first time, and refers to that description from then on.
    void BeginObject(ObjectId id, const ClassInfo& type);
    void BeginArray(ObjectId id, std::int32_t length, std::string_view systemClass);
    void String(ObjectId id, std::string_view text);
    void Reference(ObjectId id) { Begin(RecordType::MemberReference, id); }
    void Int32(std::int32_t value);
    void Single(float value);

    Bytes Finish() &&;

private:
    void Begin(RecordType record, ObjectId id);
    void Describe(const MemberInfo& member);
    void Text(std::string_view text);
    void Byte(auto value) { bytes.push_back(static_cast<char>(value)); }

    Bytes bytes;
    std::map<std::string, ObjectId> described;
};

}  // namespace volleyn::Nrbf
