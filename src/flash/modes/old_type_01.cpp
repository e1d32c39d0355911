#include "flash/modes/old_type_01.h"

#include "flash/modes/storage_rules.h"
#include "flash/modes/value_lists.h"

namespace qvk::flash {
namespace {

constexpr int V = 3;

// The table has kFlashProp2010 as the wireless record keeps it; the settings record keeps it here.
constexpr Flag kSettingsFlag2010 = {V + 12, 7};
constexpr Flag kSettingsSwitch2010 = {V + 4, 5};

constexpr int kWirelessStepsPosition = V + 11;
constexpr int kLowestOutputUnlessManual = 0x0A;

int Read2020(const CFlashParser& mode, uint32_t id) {
  return !BitOf(mode.ValueByte(id), 7) || !mode.ValueOf(kFlashPropEnable);
}

constexpr Storage k2020 = {Read2020};

// The properties that this record has no place for read 0xFF.
// clang-format off
constexpr Layout kLayout = {
    // property           flag            value   avail   stored as
    {kFlashPropMode,      {V + 11, 0, 5}, V + 1,  V + 11, kOldMode},
    {kFlashProp2005,      {V + 11, 6, 7}, V + 1,  kNone,  kOldCode2005},
    {kFlashProp2006,      {V + 12, 0},    V + 2,  kNone,  kByte},
    {kFlashProp2007,      {V + 12, 1},    V + 3,  kNone,  kByte},
    {kFlashProp2008,      {V + 12, 2, 4}, V + 4,  V + 12, kBits<1, 2>},
    {kFlashProp2009,      {V + 12, 5},    V + 4,  kNone,  kBits<3>},
    {kFlashProp200A,      {V + 13, 0},    V + 5,  V + 14, kByte},
    {kFlashProp200B,      {V + 13, 1},    V + 6,  V + 15, kByte},
    {kFlashProp200C,      {V + 13, 2},    V + 7,  kNone,  kByte},
    {kFlashPropEnable,    {V + 12, 6},    V + 4,  kNone,  kClearedBit4},
    {kFlashProp2010,      {V + 12, 0},    V + 1,  V + 12},
    {kFlashProp2011,      {V + 12, 1},    V + 1,  kNone,  kBits<2>},
    {kFlashProp2012,      {V + 12, 2, 4}, V + 1,  V + 12, kBits<3, 4>},
    {kFlashProp2013,      {V + 12, 5},    V + 2,  V + 3,  kByteLessOne},
    {kFlashProp2014,      {V + 13, 0},    V + 4,  kNone,  kByte},
    {kFlashProp2015,      {V + 13, 1},    V + 5,  kNone,  kByte},
    {kFlashProp2016,      {V + 13, 2},    V + 6,  V + 9,  kByte},
    {kFlashProp2017,      {V + 13, 3},    V + 7,  V + 9,  kByte},
    {kFlashProp2018,      {V + 13, 4},    V + 8,  V + 9,  kByte},
    {kFlashProp201A,      kNoFlag,        kNone,  kNone,  kByte},
    {kFlashProp201B,      kNoFlag,        kNone,  kNone,  kByte},
    {kFlashProp201C,      kNoFlag,        kNone,  kNone,  kByte},
    {kFlashProp201D,      kNoFlag,        kNone,  kNone,  kByte},
    {kFlashProp2020,      kNoFlag,        V + 12, kNone,  k2020},
    {kFlashPropLevelStep, kNoFlag,        V + 10, kNone,  kLevelStep},
    {kFlashProp2023,      kNoFlag,        kNone,  kNone,  kLevelStep},
    {kFlashPropUnitKind,  kNoFlag,        V + 1,  kNone},
};
// clang-format on

}  // namespace

FOldTypeVersion01::FOldTypeVersion01(FlashRecord& record, uint32_t cameraModelId)
    : FOldTypeVersion(record, kLayout, V, cameraModelId) {}

bool FOldTypeVersion01::IsManual() const { return kOldMode.read(*this, kFlashPropMode) == 1; }

bool FOldTypeVersion01::disp(uint32_t id) const {
  if (id == kFlashProp2010 && !IsWirelessRecord()) return IsSet(kSettingsFlag2010);
  const bool onlyForMode0 = id == kFlashProp2014 || id == kFlashProp2015;
  if (onlyForMode0 && BitOf(ValueByte(kFlashPropMode), 0)) return false;
  return CFlashParser::disp(id);
}

void FOldTypeVersion01::set(uint32_t id) {
  // These two have no second flag here.
  if (id == kFlashProp2010 || id == kFlashProp2012) return CFlashParser::set(id);
  FOldTypeVersion::set(id);
}

int FOldTypeVersion01::index(uint32_t id) const {
  if (id == kFlashPropLevelStep && IsWirelessRecord()) return kWirelessStepsPosition;
  return CFlashParser::index(id);
}

int FOldTypeVersion01::OutputStep() const {
  return IsSettingsRecord() ? IsManual() : BitOf(ReadByte(kWirelessStepsPosition), 1);
}

Status FOldTypeVersion01::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const {
  if (id == kFlashPropMode && !IsSettingsRecord()) return CopyOutByte(BitOf(ValueByte(id), 0), out);
  if (id == kFlashPropExternalUnit) return CopyOutByte(1, out);
  if (id != kFlashProp2010) return FOldTypeVersion::GetPropertyData(id, param, out);
  if (IsWirelessRecord()) return CopyOutByte(BitOf(ValueByte(id), 1), out);
  return CopyOutByte(IsSet(kSettingsSwitch2010), out);
}

// Unlike the rest, the two lists made here are offered while the unit is disabled too.
Status FOldTypeVersion01::GetPropertyDesc(uint32_t id, PropertyDesc& desc) const {
  desc = {};
  const bool isWireless = id >= kFlashProp2011 && id <= kFlashProp2018;
  if (id == kFlashProp2019 || (isWireless && ValueOf(kFlashProp2010) == 0)) return kErrNone;
  if (id == kFlashProp200A) {
    const int low = IsManual() ? 0 : kLowestOutputUnlessManual;
    if (disp(id)) MakeOldOutputList(desc, AvailabilityByte(id), low);
    return kErrNone;
  }
  if (id == kFlashProp200C) {
    if (disp(id)) MakeLongCountList(desc, kHighestFineCount);
    return kErrNone;
  }
  return FOldTypeVersion::GetPropertyDesc(id, desc);
}

Status FOldTypeVersion01::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  if (id == kFlashProp2019 || id == kFlashPropExternalUnit) return kErrNone;
  if (id != kFlashProp2010) return FOldTypeVersion::SetPropertyData(id, param, in);
  if (in.front() > 1) return kErrInvalidParameter;  // both records keep it in one bit
  if (IsWirelessRecord()) {
    WriteField<1, 1>(*this, id, in.front());
    set(id);
  } else {
    WriteFlag(kSettingsSwitch2010, in.front() != 0);
    Mark(kSettingsFlag2010);
  }
  return kErrNone;
}

}  // namespace qvk::flash
