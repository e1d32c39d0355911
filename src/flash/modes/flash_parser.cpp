#include "flash/modes/flash_parser.h"

#include <cstdio>

#include "flash/modes/value_lists.h"
#include "os/debugger.h"
#include "parsers/property_value.h"

namespace qvk::flash {
namespace {

constexpr Layout kNoLayout;

constexpr MaskedCode kBuiltinCodes2010[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}};
constexpr MaskedCode kPlainCodes2010[] = {{0, 0}, {1, 1}};
constexpr int kUnknownCode2010 = 9;

constexpr uint32_t kAlwaysAcceptedMode = 3;

constexpr int kExternalUnitFlag = 0x01;
constexpr int kUnitKindShift = 4;

constexpr struct {
  uint32_t first;
  uint32_t last;
} kByteSizedIds[] = {
    {kFlashPropMode, kFlashPropMode},   {kFlashProp2005, kFlashProp200B},
    {kFlashPropEnable, kFlashProp200E}, {kFlashProp2010, kFlashProp201D},
    {kFlashProp2020, kFlashProp2020},   {kFlashPropLevelStep, kFlashProp2023},
    {kFlashProp2026, kFlashProp2030},   {kFlashProp2032, kFlashProp2034},
};

void ReportIfUnplaced(int position, const char* operation, uint32_t id) {
  if (position != kNone || !os::DebuggerMayListen()) return;
  char line[64];
  std::snprintf(line, sizeof line, "!!!! %s(Prop:0x%02X) ?????????????????\n", operation, id);
  os::WriteToDebugger(line);
}

}  // namespace

Status CopyOutByte(int value, MutableBytes out) {
  return CopyOutNumber(static_cast<uint8_t>(value), out);
}

CFlashParser::CFlashParser(FlashRecord& record) : CFlashParser(record, kNoLayout) {}

bool CFlashParser::disp(uint32_t id) const {
  ReportIfUnplaced(FlagPosition(id), "disp", id);
  return IsSet(layout_[id].flag);
}

void CFlashParser::set(uint32_t id) {
  ReportIfUnplaced(FlagPosition(id), "set", id);
  Mark(layout_[id].flag);
}

bool CFlashParser::IsChanged(uint32_t id) const {
  const Flag flag = layout_[id].flag;
  return record_.HasChangedBits(flag.position, flag.mask);
}

int CFlashParser::index(uint32_t id) const {
  const int position = layout_[id].value;
  ReportIfUnplaced(position, "index", id);
  return position;
}

int CFlashParser::avail(uint32_t id) const {
  const int position = layout_[id].availability;
  ReportIfUnplaced(position, "avail", id);
  return position;
}

int CFlashParser::GetIndex2010() const {
  const auto read = layout_[kFlashProp2010].storage.read;
  return read ? read(*this, kFlashProp2010) : -1;
}

bool CFlashParser::SetIndex2010(int listIndex) {
  const auto write = layout_[kFlashProp2010].storage.write;
  if (write) write(*this, kFlashProp2010, listIndex);
  return write != nullptr;
}

MaskedCodes CFlashParser::Codes2010() const {
  return IsBuiltin() ? MaskedCodes(kBuiltinCodes2010) : MaskedCodes(kPlainCodes2010);
}

void CFlashParser::MakeList2010(PropertyDesc& desc, int mask) const {
  MakeMaskedList(desc, mask, Codes2010());
  if (desc.Count == 0) MakeSingleDesc(desc, GetValue2010());
}

int CFlashParser::GetValue2010() const {
  if (ReadByte(kCommonFlagsPosition) & kDisabledFlag) return 0;
  return CodeAt(Codes2010(), GetIndex2010()).value_or(kUnknownCode2010);
}

// A code that is not on offer stores nothing, yet the property counts as changed.
void CFlashParser::SetValue2010(uint8_t code) {
  PropertyDesc desc;
  GetPropertyDesc(kFlashProp2010, desc);
  const int listIndex = IndexOf(Codes2010(), code);
  if (IndexOf(desc, code) >= 0 && listIndex >= 0) {
    SetIndex2010(listIndex);
  } else if (IsChanged(kFlashProp2010)) {
    SetIndex2010(0);  // the last set decides, so an earlier code must not stay
  }
  set(kFlashProp2010);
}

int CFlashParser::LevelStep() const { return ValueByte(kFlashPropLevelStep) >> 7; }

bool CFlashParser::IsBuiltin() const { return !(ReadByte(kUnitKindPosition) & kExternalUnitFlag); }

Status CFlashParser::GetPropertySize(uint32_t id, uint32_t, uint32_t& dataType,
                                     uint32_t& size) const {
  if (id == kFlashProp2024 || id == kFlashProp2031) {
    return ReportSize(dataType, size, kDataTypeUInt16, sizeof(uint16_t));
  }
  for (const auto& ids : kByteSizedIds) {
    if (id >= ids.first && id <= ids.last) {
      return ReportSize(dataType, size, kDataTypeUInt8, sizeof(uint8_t));
    }
  }
  return kErrNone;
}

Status CFlashParser::GetPropertyData(uint32_t id, uint32_t, MutableBytes out) const {
  const Storage& storage = layout_[id].storage;
  if (!storage.read || id == kFlashProp2010) return CopyOutByte(SharedValue(id), out);
  const int value = storage.read(*this, id);
  return storage.is16Bits ? CopyOutNumber(static_cast<uint16_t>(value), out)
                          : CopyOutByte(value, out);
}

int CFlashParser::SharedValue(uint32_t id) const {
  switch (id) {
    case kFlashProp2005:
      return kNeutralCode2005;
    case kFlashPropEnable:
      return !(ReadByte(kCommonFlagsPosition) & kDisabledFlag);
    case kFlashProp2010:
      return GetValue2010();
    case kFlashPropExternalUnit:
      return ReadByte(kUnitKindPosition) & kExternalUnitFlag;
    case kFlashProp2020:
      return 1;
    case kFlashPropUnitKind:
      return ReadByte(kUnitKindPosition) >> kUnitKindShift;
    default:
      return 0;
  }
}

Status CFlashParser::GetPropertyDesc(uint32_t id, PropertyDesc& desc) const {
  desc = {};
  const Placement& row = layout_[id];
  if (row.offer) {
    if (row.flag.position == kNone || disp(id)) row.offer(*this, id, desc);
  } else if (id == kFlashPropEnable || id == kFlashPropExternalUnit) {
    MakeList(desc, {0, 1});
  } else if (id == kFlashPropUnitKind) {
    MakeSingleDesc(desc, SharedValue(id));
  }
  return kErrNone;
}

Status CFlashParser::SetPropertyData(uint32_t id, uint32_t, ByteView in) {
  const Storage& storage = layout_[id].storage;
  if (!storage.write || id == kFlashProp2010) return SetSharedValue(id, in);
  const std::optional<uint16_t> value = storage.is16Bits ? NumberIn<uint16_t>(in) : in.front();
  if (!value || *value > storage.largest) return kErrInvalidParameter;
  storage.write(*this, id, *value);
  set(id);
  return kErrNone;
}

Status CFlashParser::SetSharedValue(uint32_t id, ByteView in) {
  if (!Accepts(id, in)) return kErrInvalidParameter;
  const uint8_t value = in.front();
  switch (id) {
    case kFlashProp2009:
      WriteBits(kCommonFlagsPosition, ~k2009Mask, value << k2009Shift | k2009ChangedFlag);
      return kErrNone;
    case kFlashPropEnable:
      WriteBits(kCommonFlagsPosition, ~kDisabledFlag,
                (value == 1 ? 0 : kDisabledFlag) | kEnableChangedFlag);
      return kErrNone;
    case kFlashProp2010:
      SetValue2010(value);
      return kErrNone;
    case kFlashPropExternalUnit:
      WriteBits(kUnitKindPosition, ~kExternalUnitFlag, value);
      return kErrNone;
    default:
      return kErrNotSupported;
  }
}

bool CFlashParser::Accepts(uint32_t id, ByteView in) const {
  if (in.empty()) return false;
  const bool is16Bits = in.size() == sizeof(uint16_t) || layout_[id].storage.is16Bits;
  const uint32_t value = is16Bits ? NumberIn<uint16_t>(in).value_or(in.front()) : in.front();
  if (id == kFlashProp2010 || (id == kFlashPropMode && value == kAlwaysAcceptedMode)) return true;
  PropertyDesc desc;
  if (GetPropertyDesc(id, desc) != kErrNone) return false;
  if (desc.Access == kDescAccessRange) return value >= desc.Values[0] && value <= desc.Values[1];
  return IndexOf(desc, value) >= 0;
}

uint8_t CFlashParser::ValueOf(uint32_t id) const {
  uint8_t value = 0;
  GetPropertyData(id, 0, {&value, 1});
  return value;
}

}  // namespace qvk::flash
