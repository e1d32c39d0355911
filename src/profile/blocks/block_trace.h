#pragma once

#include <string_view>

#include "core/bytes.h"

namespace qvk {

// Hooks to override, or to break in, to watch a block being built. They have no effect.
class BlockTrace {
 public:
  virtual ~BlockTrace() = default;

  // A region before and after it is scrambled.
  virtual void TraceScramble(std::string_view /*label*/, uint32_t /*offset*/, ByteView,
                             uint32_t /*position*/) {}
  // An item that was copied into the block, and one that was computed for it.
  virtual void TraceTable(uint32_t /*item*/, ByteView) {}
  virtual void TraceNamedTable(uint32_t /*item*/, ByteView) {}
  // A computed grid that stays unscrambled.
  virtual void TraceGrid(std::string_view /*label*/, uint32_t /*item*/, ByteView) {}
};

}  // namespace qvk
