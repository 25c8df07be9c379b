#pragma once

#include <cstdint>

#include "core/util/Bytes.h"

/// Packs values little-endian, and moves the index past them. A buffer grows to hold what is put into it; getting
/// what lies past its end throws std::out_of_range.
namespace volleyn::ByteUtil {

/// An integer of one to four bytes.
std::uint32_t GetUnsigned(ByteView buffer, std::size_t& index, std::size_t width);
void PutUnsigned(Bytes& buffer, std::size_t& index, std::uint32_t value, std::size_t width);

std::int32_t GetInt(ByteView buffer, std::size_t& index);
void PutInt(Bytes& buffer, std::size_t& index, std::int32_t value);

float GetFloat(ByteView buffer, std::size_t& index);
void PutFloat(Bytes& buffer, std::size_t& index, float value);

// A text takes exactly maxBytes, with zeros after its end.
std::string GetString(ByteView buffer, std::size_t& index, std::size_t maxBytes);
/// Throws for a text that is too long. With `ascii`, each of its bytes counts as a character.
void PutString(Bytes& buffer, std::size_t& index, std::string_view text, std::size_t maxBytes, bool ascii);

void PutZeros(Bytes& buffer, std::size_t& index, std::size_t targetIndex);

}  // namespace volleyn::ByteUtil
