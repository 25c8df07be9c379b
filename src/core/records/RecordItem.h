#pragma once

#include <cstdint>
#include <string>

#include "core/util/Bytes.h"

namespace volleyn {

/// One record of a RecordFile. A kind of record derives from one of the two below, and puts its fields after the id.
class RecordItem {
public:
    static constexpr std::size_t HEAD_SIZE_MIN = 36;
    static constexpr std::size_t BYTE_PER_INT = 4;

    virtual ~RecordItem() = default;

    virtual std::string ToString() const;
    virtual int GetVersion() const { return 0; }
    virtual std::size_t GetHeadSize() const { return HEAD_SIZE_MIN; }
    virtual std::size_t GetItemSize() const = 0;

    // A record has one kind of id. The other reads as empty, and setting it does nothing.
    virtual bool IsIntId() const = 0;
    virtual std::string GetStringId() const { return {}; }
    virtual void SetStringId(std::string /*id*/) {}
    virtual int GetIntId() const { return 0; }
    virtual void SetIntId(int /*id*/) {}

    // These move the index past the record, as the functions of ByteUtil do.
    virtual void FromData(ByteView buffer, std::size_t& index) = 0;
    virtual void ToData(Bytes& buffer, std::size_t& index) const = 0;

    /// The offset in the file; -1 until the record is first written.
    std::int64_t position = -1;
};

class IntIdRecordItem : public RecordItem {
public:
    std::size_t GetItemSize() const override { return BYTE_PER_INT; }
    bool IsIntId() const final { return true; }
    int GetIntId() const final { return intId; }
    void SetIntId(int id) final { intId = id; }
    void FromData(ByteView buffer, std::size_t& index) override;
    void ToData(Bytes& buffer, std::size_t& index) const override;

    int intId = 0;
};

class StringIdRecordItem : public RecordItem {
public:
    static constexpr std::size_t MAX_ID_LENGTH = 16;

    std::size_t GetItemSize() const override { return MAX_ID_LENGTH; }
    bool IsIntId() const final { return false; }
    std::string GetStringId() const final { return stringId; }
    void SetStringId(std::string id) final { stringId = std::move(id); }
    void FromData(ByteView buffer, std::size_t& index) override;
    void ToData(Bytes& buffer, std::size_t& index) const override;

    std::string stringId;
};

/// A record's id of either kind, as text.
std::string IdOf(const RecordItem& record);

}  // namespace volleyn
