#include "core/records/RecordItem.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/records/ByteUtil.h"
#include "platform/base/TypeName.h"

namespace volleyn {

std::string RecordItem::ToString() const {
    return fmt::format("{}: position={}: id={}", TypeName(typeid(*this)), position, IdOf(*this));
}

void IntIdRecordItem::FromData(ByteView buffer, std::size_t& index) {
    intId = ByteUtil::GetInt(buffer, index);
}

void IntIdRecordItem::ToData(Bytes& buffer, std::size_t& index) const {
    ByteUtil::PutInt(buffer, index, intId);
}

void StringIdRecordItem::FromData(ByteView buffer, std::size_t& index) {
    stringId = ByteUtil::GetString(buffer, index, MAX_ID_LENGTH);
}

void StringIdRecordItem::ToData(Bytes& buffer, std::size_t& index) const {
    if (stringId.size() > MAX_ID_LENGTH) {
        throw std::length_error(fmt::format("id={} longer than {}", stringId, MAX_ID_LENGTH));
    }
    ByteUtil::PutString(buffer, index, stringId, MAX_ID_LENGTH, true);
}

std::string IdOf(const RecordItem& record) {
    return record.IsIntId() ? std::to_string(record.GetIntId()) : record.GetStringId();
}

}  // namespace volleyn
