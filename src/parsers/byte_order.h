#pragma once

#include <bit>
#include <cstdint>
#include <span>

namespace qvk {

static_assert(std::endian::native == std::endian::little);

// Byte-order words. Any other value counts as big-endian.
inline constexpr uint32_t kOrderNative = 0;
inline constexpr uint32_t kOrderLittleEndian = 0x4949;  // "II"
inline constexpr uint32_t kOrderBigEndian = 0x4D4D;     // "MM"

constexpr bool IsBigEndian(uint32_t order) {
  return order != kOrderNative && order != kOrderLittleEndian;
}

// Between a number and its bytes as the machine loads them; one call serves both directions.
constexpr uint16_t SwapU16ByOrder(uint16_t value, uint32_t order) {
  return IsBigEndian(order) ? __builtin_bswap16(value) : value;
}

constexpr uint32_t SwapU32ByOrder(uint32_t value, uint32_t order) {
  return IsBigEndian(order) ? __builtin_bswap32(value) : value;
}

constexpr uint16_t ReadU16ByOrder(std::span<const uint8_t, 2> bytes, uint32_t order) {
  return SwapU16ByOrder(static_cast<uint16_t>(bytes[0] | bytes[1] << 8), order);
}

constexpr void WriteU16ByOrder(std::span<uint8_t, 2> bytes, uint16_t value, uint32_t order) {
  const uint16_t stored = SwapU16ByOrder(value, order);
  bytes[0] = static_cast<uint8_t>(stored);
  bytes[1] = static_cast<uint8_t>(stored >> 8);
}

}  // namespace qvk
