/*
 * Fills a record and its changes at equal size, so one offset serves both, and edits the changes
 * under a mask.
 */
#include "flash/flash_record.h"

#include <algorithm>
#include <utility>

namespace qvk::flash {

void FlashRecord::Assign(ByteView data) {
  constexpr size_t kEchoedSize = 4;
  Bytes changes(data.size());
  std::copy_n(data.begin(), std::min(data.size(), kEchoedSize), changes.begin());
  current_.assign(data.begin(), data.end());
  changes_ = std::move(changes);
}

bool FlashRecord::WriteBits(int position, int keptMask, int bits) {
  const size_t offset = OffsetOf(position);
  if (offset >= changes_.size()) return false;
  // With keptMask 0xFC and bits 2, a byte of 0x0D becomes 0x0E.
  changes_[offset] = static_cast<uint8_t>((changes_[offset] & keptMask) | bits);
  return true;
}

}  // namespace qvk::flash
