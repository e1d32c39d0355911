#pragma once

#include "core/bytes.h"

namespace qvk::flash {

// Record bytes are named by position, which counts from 3.
constexpr int PositionOfByte(int byte) { return byte + 3; }

// The bytes that all new-type records share.
inline constexpr int kRequestPosition = PositionOfByte(0);
inline constexpr int kUnitKindPosition = PositionOfByte(1);
inline constexpr int kModeCodePosition = PositionOfByte(2);
inline constexpr int kWirelessCodePosition = PositionOfByte(3);
inline constexpr int kCommonFlagsPosition = PositionOfByte(4);

inline constexpr int kNoWirelessCode = 0xFF;  // the record has nothing but the shared bytes

// The common flags byte.
inline constexpr int kEnableChangedFlag = 0x01;
inline constexpr int kDisabledFlag = 0x02;
inline constexpr int k2009ChangedFlag = 0x04;
inline constexpr int k2009Shift = 3;
inline constexpr int k2009Mask = 3 << k2009Shift;
inline constexpr int k2009ThreeCodesMask = 0xC0;

// What a byte outside the record reads as. All of its bits are set, and most of a short record's
// answers follow from that alone.
inline constexpr int kOutside = -1;

// A camera's settings record, and beside it the changes that the host will send back. Values are
// read only from the first and written only into the second.
class FlashRecord {
 public:
  // The changes start as the record's first four bytes and zeros.
  void Assign(ByteView data);

  size_t Size() const { return current_.size(); }
  ByteView Changes() const { return changes_; }

  int ReadByte(int position) const {
    const size_t offset = OffsetOf(position);
    return offset < current_.size() ? current_[offset] : kOutside;
  }

  // Whether the changes have any of the bits set; false outside the record.
  bool HasChangedBits(int position, int mask) const {
    const size_t offset = OffsetOf(position);
    return offset < changes_.size() && (changes_[offset] & mask) != 0;
  }

  // These store the low 8 bits of their result; outside the record they do nothing and give false.
  bool WriteBits(int position, int keptMask, int bits);
  bool WriteByte(int position, int value) { return WriteBits(position, 0x00, value); }
  bool OrBits(int position, int bits) { return WriteBits(position, 0xFF, bits); }

 private:
  // Beyond every size for a position before the first.
  static size_t OffsetOf(int position) { return static_cast<size_t>(position - PositionOfByte(0)); }

  Bytes current_;
  Bytes changes_;
};

}  // namespace qvk::flash
