#pragma once

#include <array>
#include <span>

#include "core/status.h"
#include "flash/flash_record.h"
#include "flash/modes/layout.h"

namespace qvk::flash {

// A code that is offered while a bit of an availability mask is set.
struct MaskedCode {
  uint8_t bit;
  uint8_t code;
};

using MaskedCodes = std::span<const MaskedCode>;

constexpr int BitOf(int byte, int bit) { return (byte >> bit) & 1; }

// Stores the value's low 8 bits.
Status CopyOutByte(int value, MutableBytes out);

// Serves the properties of a settings record, for the length of one property call. A derived class
// stands for one record layout and brings the table of it. By itself this class serves only the
// bytes that all new-type records share.
class CFlashParser {
 public:
  explicit CFlashParser(FlashRecord& record);
  CFlashParser(const CFlashParser&) = delete;
  CFlashParser& operator=(const CFlashParser&) = delete;
  virtual ~CFlashParser() = default;

  // The layout's columns: is the property shown, mark it as changed, and the positions of its value
  // and its availability. What is not placed gives a line to the debugger, and false or kNone.
  virtual bool disp(uint32_t id) const;
  virtual void set(uint32_t id);
  virtual int index(uint32_t id) const;
  virtual int avail(uint32_t id) const;

  // kFlashProp2010 is kept as an index into its codes; -1 and false where the record keeps none.
  virtual int GetIndex2010() const;
  virtual bool SetIndex2010(int listIndex);
  virtual MaskedCodes Codes2010() const;
  virtual void MakeList2010(PropertyDesc& desc, int mask) const;

  // 0: levels go in halves of a stop; otherwise in thirds.
  virtual int LevelStep() const;
  // 0: outputs go in whole stops; 1: in thirds; -1: the class has no outputs.
  virtual int OutputStep() const { return -1; }
  virtual bool HasMode6() const { return false; }
  virtual bool IsBuiltin() const;

  // out arrives filled with zeros, and neither it nor in is empty. What a layout places is written
  // unchecked, so ask Accepts first.
  virtual Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType,
                                 uint32_t& size) const;
  virtual Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const;
  virtual Status GetPropertyDesc(uint32_t id, PropertyDesc& desc) const;
  virtual Status SetPropertyData(uint32_t id, uint32_t param, ByteView in);

  // Whether the description allows the value: 16 bits when in has two bytes or the property has,
  // else its first byte.
  bool Accepts(uint32_t id, ByteView in) const;
  // Whether the changes have the property's flag.
  bool IsChanged(uint32_t id) const;
  // What GetPropertyData gives for a property of one byte.
  uint8_t ValueOf(uint32_t id) const;
  int GetValue2010() const;

  int ReadByte(int position) const { return record_.ReadByte(position); }
  // Big-endian; kOutside when either byte is.
  int ReadWord(int position) const { return ReadByte(position) << 8 | ReadByte(position + 1); }
  // The two ends of a list; 0xFF for one outside the record.
  std::array<uint8_t, 2> ReadBounds(int position) const {
    return {static_cast<uint8_t>(ReadByte(position)), static_cast<uint8_t>(ReadByte(position + 1))};
  }
  int ValueByte(uint32_t id) const { return ReadByte(index(id)); }
  int AvailabilityByte(uint32_t id) const { return ReadByte(avail(id)); }

  bool WriteByte(int position, int value) { return record_.WriteByte(position, value); }
  bool OrBits(int position, int bits) { return record_.OrBits(position, bits); }
  bool WriteBits(int position, int keptMask, int bits) {
    return record_.WriteBits(position, keptMask, bits);
  }

 protected:
  CFlashParser(FlashRecord& record, const Layout& layout) : record_(record), layout_(layout) {}

  size_t RecordSize() const { return record_.Size(); }
  int FlagPosition(uint32_t id) const { return layout_[id].flag.position; }
  bool IsSet(Flag flag) const { return (ReadByte(flag.position) & flag.mask) != 0; }
  void Mark(Flag flag) { OrBits(flag.position, flag.mask); }
  void WriteFlag(Flag flag, bool on) { WriteBits(flag.position, ~flag.mask, on ? flag.mask : 0); }

 private:
  int SharedValue(uint32_t id) const;
  Status SetSharedValue(uint32_t id, ByteView in);
  void SetValue2010(uint8_t code);

  FlashRecord& record_;
  const Layout& layout_;
};

}  // namespace qvk::flash
