#include "core/records/ByteUtil.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <fmt/core.h>

namespace volleyn::ByteUtil {
namespace {

ByteView Take(ByteView buffer, std::size_t& index, std::size_t count) {
    const ByteView bytes = buffer.substr(index, count);
    if (bytes.size() < count) throw std::out_of_range(fmt::format("no {} bytes at index {}", count, index));
    index += count;
    return bytes;
}

void Put(Bytes& buffer, std::size_t& index, char byte) {
    if (index >= buffer.size()) buffer.resize(index + 1);
    buffer[index++] = byte;
}

[[noreturn]] void ThrowTooLong(std::string_view text, std::size_t maxBytes, bool ascii) {
    const auto startsCharacter = [ascii](char byte) { return ascii || (byte & 0xC0) != 0x80; };
    throw std::length_error(fmt::format("string is too long, str={} str.Length={}{} maxBytes={}", text,
                                        std::ranges::count_if(text, startsCharacter),
                                        ascii ? "" : fmt::format(" convertBytes.Length={}", text.size()), maxBytes));
}

}  // namespace

std::uint32_t GetUnsigned(ByteView buffer, std::size_t& index, std::size_t width) {
    const ByteView bytes = Take(buffer, index, width);
    std::uint32_t value = 0;
    while (width-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[width]);
    return value;
}

void PutUnsigned(Bytes& buffer, std::size_t& index, std::uint32_t value, std::size_t width) {
    for (; width-- > 0; value >>= 8) Put(buffer, index, static_cast<char>(value));
}

std::int32_t GetInt(ByteView buffer, std::size_t& index) {
    return static_cast<std::int32_t>(GetUnsigned(buffer, index, sizeof(std::int32_t)));
}

void PutInt(Bytes& buffer, std::size_t& index, std::int32_t value) {
    PutUnsigned(buffer, index, static_cast<std::uint32_t>(value), sizeof value);
}

float GetFloat(ByteView buffer, std::size_t& index) {
    return std::bit_cast<float>(GetInt(buffer, index));
}

void PutFloat(Bytes& buffer, std::size_t& index, float value) {
    PutInt(buffer, index, std::bit_cast<std::int32_t>(value));
}

std::string GetString(ByteView buffer, std::size_t& index, std::size_t maxBytes) {
    const ByteView field = Take(buffer, index, maxBytes);
    return std::string(field.substr(0, field.find('\0')));
}

void PutString(Bytes& buffer, std::size_t& index, std::string_view text, std::size_t maxBytes, bool ascii) {
    if (maxBytes == 0) return;
    if (text.size() > maxBytes) ThrowTooLong(text, maxBytes, ascii);
    const std::size_t end = index + maxBytes;
    for (const char byte : text) Put(buffer, index, byte);
    PutZeros(buffer, index, end);
}

void PutZeros(Bytes& buffer, std::size_t& index, std::size_t targetIndex) {
    while (index < targetIndex) Put(buffer, index, '\0');
}

}  // namespace volleyn::ByteUtil
