#pragma once

#include <cstring>
#include <optional>

#include "core/bytes.h"
#include "parsers/byte_order.h"

namespace qvk {

// A cursor that cannot leave its bytes: what they do not hold is refused, and the cursor stays.
class ByteReader {
 public:
  ByteReader(ByteView bytes, uint32_t order) : rest_(bytes), order_(order) {}

  bool AtEnd() const { return rest_.empty(); }
  ByteView Rest() const { return rest_; }

  std::optional<ByteView> Take(size_t count) {
    if (count > rest_.size()) return std::nullopt;
    const ByteView taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  std::optional<uint16_t> U16() {
    const auto bytes = Take(sizeof(uint16_t));
    if (!bytes) return std::nullopt;
    return ReadU16ByOrder(bytes->first<sizeof(uint16_t)>(), order_);
  }

  std::optional<uint32_t> U32() {
    const auto bytes = Take(sizeof(uint32_t));
    if (!bytes) return std::nullopt;
    uint32_t stored = 0;
    std::memcpy(&stored, bytes->data(), sizeof stored);
    return SwapU32ByOrder(stored, order_);
  }

 private:
  ByteView rest_;
  uint32_t order_;
};

}  // namespace qvk
