#pragma once

#include <array>
#include <bit>

#include "core/bytes.h"
#include "parsers/byte_order.h"

namespace qvk {

// Appends to the bytes it is given.
class ByteWriter {
 public:
  ByteWriter(Bytes& bytes, uint32_t order) : bytes_(bytes), order_(order) {}

  void Put(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  void U16(uint16_t value) {
    std::array<uint8_t, sizeof value> stored{};
    WriteU16ByOrder(stored, value, order_);
    Put(stored);
  }

  void U32(uint32_t value) {
    Put(std::bit_cast<std::array<uint8_t, sizeof value>>(SwapU32ByOrder(value, order_)));
  }

  // Appends zeros up to the offset.
  void PadTo(size_t offset) {
    if (offset > bytes_.size()) bytes_.resize(offset);
  }

 private:
  Bytes& bytes_;
  uint32_t order_;
};

}  // namespace qvk
