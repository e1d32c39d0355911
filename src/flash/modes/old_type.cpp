#include "flash/modes/old_type.h"

#include "flash/modes/value_lists.h"

namespace qvk::flash {
namespace {

constexpr int V = 4;

constexpr int kModeFlagsOffset = 24;  // from the version; the flags of the mode and kFlashProp2005
constexpr int kFlagsOf2005 = 0xC0;
constexpr int kChangedFlag2005 = 0x80;
constexpr int kNeutralBit2005 = 6;

// What the table has no column for.
constexpr Flag kSecondFlag200A = {V + 32, 6};     // shows it, in class 3
constexpr Flag kSecondFlag2010 = {V + 30, 0};     // shows it, and is marked too
constexpr Flag kSecondFlag2012 = {V + 30, 2, 4};  // marked too
constexpr Flag kSwitch2010 = {V + 3, 5};          // its value, for an external unit
constexpr int kClassOptionsPosition = V + 7;  // class 2: LevelStep; class 3: limits kFlashProp2010
constexpr int kStepsPosition = V + 19;

constexpr int kHighestOldOutput = 0x38;
constexpr MaskedCode kCodes2008[] = {{4, 0}, {3, 1}, {2, 2}};

// A built-in unit's kFlashProp2010 by its stored number, and back. Class 2 reads three bits, so it
// has more codes.
constexpr uint8_t kCodeOfStored2010[] = {0, 2, 3, 5};
constexpr uint8_t kStoredOfCode2010[] = {0, 1, 1, 2, 4, 3};
constexpr uint8_t kCodeOfStored2010Class2[] = {0, 2, 3, 4, 5, 6};
constexpr uint8_t kStoredOfCode2010Class2[] = {0, 1, 1, 2, 3, 4, 5};

int EntryOr(ByteView table, int at, int otherwise) {
  return at < std::ssize(table) ? table[at] : otherwise;
}

void MakeOldList2012(const CFlashParser& mode, PropertyDesc& desc) {
  const int mask = mode.AvailabilityByte(kFlashProp2012);
  MakeMaskedList(desc, mask >> 2, BitOf(mask, 6) ? kHighCodes2012 : kLowCodes2012);
}

// The stored index counts only the codes that are on offer.
int ReadOld2012(const CFlashParser& mode, uint32_t id) {
  PropertyDesc desc;
  MakeOldList2012(mode, desc);
  const uint32_t listIndex = ReadField<1, 2>(mode, id);
  return listIndex < desc.Count ? static_cast<int>(desc.Values[listIndex]) : kUnknownCode2012;
}

void WriteOld2012(CFlashParser& mode, uint32_t id, int code) {
  PropertyDesc desc;
  MakeOldList2012(mode, desc);
  WriteField<1, 2>(mode, id, IndexOf(desc, code));
}

void MakeOldList200C(PropertyDesc& desc, int maximum) {
  if (maximum != kOutside) return MakeLongCountList(desc, maximum);
  // It counts as 65,535, but this ladder's last rung is 250.
  MakeLongCountList(desc, 250);
  Append(desc, UINT16_MAX);
}

constexpr Storage kOld2012 = {ReadOld2012, WriteOld2012};
constexpr Storage kOld2023 = {ReadLevelStep, kByte.write};

// A flag of three numbers is a run of bits, any of which shows the property.
// clang-format off
constexpr Layout kLayout = {
    // property              flag            value   avail   stored as
    {kFlashPropMode,         {V + 24, 0, 5}, V,      V + 24, kOldMode},
    {kFlashProp2005,         {V + 24, 6, 7}, V,      V + 24, kOldCode2005},
    {kFlashProp2006,         {V + 25, 0},    V + 1,  V + 24, kByte},
    {kFlashProp2007,         {V + 25, 1},    V + 2,  V + 24, kByte},
    {kFlashProp2008,         {V + 25, 2, 4}, V + 3,  V + 25, kBits<1, 2>},
    {kFlashProp2009,         {V + 25, 5},    V + 3,  V + 24, kBits<3>},
    {kFlashProp200A,         {V + 26, 0},    V + 4,  V + 27, kByte},
    {kFlashProp200B,         {V + 26, 1},    V + 5,  V + 29, kByte},
    {kFlashProp200C,         {V + 26, 2},    V + 6,  V + 28, kByte},
    {kFlashPropEnable,       {V + 25, 6},    V + 3,  V + 24, kClearedBit4},
    {kFlashProp2010,         {V + 25, 7},    V + 8,  V + 25},
    {kFlashProp2011,         {V + 30, 1},    V + 8,  V + 24, kBits<0>},
    {kFlashProp2012,         {V + 32, 0},    V + 8,  V + 30, kOld2012},
    {kFlashProp2013,         {V + 30, 5},    V + 9,  V + 10, kByteLessOne},
    {kFlashProp2014,         {V + 31, 0},    V + 12, V + 24, kByte},
    {kFlashProp2015,         {V + 31, 1},    V + 13, V + 24, kByte},
    {kFlashProp2016,         {V + 31, 2},    V + 14, V + 17, kByte},
    {kFlashProp2017,         {V + 31, 3},    V + 15, V + 17, kByte},
    {kFlashProp2018,         {V + 31, 4},    V + 16, V + 17, kByte},
    {kFlashProp2019,         {V + 31, 5},    V + 11, V + 24, kByte},
    {kFlashProp201A,         {V + 32, 2},    V + 20, V + 24, kByte},
    {kFlashProp201B,         {V + 32, 3},    V + 21, V + 24, kByte},
    {kFlashProp201C,         {V + 32, 1},    V + 22, V + 24, kByte},
    {kFlashProp201D,         {V + 32, 4},    V + 23, V + 17, kByte},
    {kFlashPropExternalUnit, kNoFlag,        V + 3,  kNone,  kReadOnlyBits<6>},
    {kFlashPropLevelStep,    kNoFlag,        V + 19, kNone,  kLevelStep},
    {kFlashProp2023,         kNoFlag,        V + 19, kNone,  kOld2023},
};
// clang-format on

bool HasOldDescription(uint32_t id) {
  return id == kFlashPropMode || (id >= kFlashProp2005 && id <= kFlashPropEnable) ||
         (id >= kFlashProp2010 && id <= kFlashProp201D);
}

}  // namespace

int ReadOldCode2005(const CFlashParser& mode, uint32_t id) {
  return DecodeCode2005(ReadField<4, 7>(mode, id) & 0x0F);
}

void WriteOldCode2005(CFlashParser& mode, uint32_t id, int code) {
  WriteField<4, 7>(mode, id, EncodeCode2005(code));
}

int ReadClearedBit4(const CFlashParser& mode, uint32_t id) { return !ReadField<4, 4>(mode, id); }

void WriteClearedBit4(CFlashParser& mode, uint32_t id, int value) {
  WriteField<4, 4>(mode, id, value != 1);
}

int ReadByteLessOne(const CFlashParser& mode, uint32_t id) { return mode.ValueByte(id) + 1; }

void WriteByteLessOne(CFlashParser& mode, uint32_t id, int value) {
  mode.WriteByte(mode.index(id), value - 1);
}

FOldTypeVersion::FOldTypeVersion(FlashRecord& record, uint32_t cameraModelId)
    : FOldTypeVersion(record, kLayout, V, cameraModelId) {}

bool FOldTypeVersion::disp(uint32_t id) const {
  if (CFlashParser::disp(id)) return true;
  if (id == kFlashProp200A) return Type() == OldTypeClass::kOld3 && IsSet(kSecondFlag200A);
  return id == kFlashProp2010 && IsSet(kSecondFlag2010);
}

void FOldTypeVersion::set(uint32_t id) {
  const int position = FlagPosition(id);
  if (id == kFlashPropMode) {
    WriteBits(position, kFlagsOf2005, ReadByte(position));
  } else if (id == kFlashProp2005) {
    OrBits(position, kChangedFlag2005);
  } else {
    CFlashParser::set(id);
    if (id == kFlashProp2010) Mark(kSecondFlag2010);
    if (id == kFlashProp2012) Mark(kSecondFlag2012);
  }
}

bool FOldTypeVersion::SetIndex2010(int listIndex) {
  WriteField<5, 5>(*this, kFlashProp2010, listIndex);
  return true;
}

int FOldTypeVersion::LevelStep() const {
  const bool class2 = Type() == OldTypeClass::kOld2;
  return BitOf(ReadByte(class2 ? kClassOptionsPosition : index(kFlashPropLevelStep)), 0);
}

int FOldTypeVersion::OutputStep() const { return BitOf(ReadByte(kStepsPosition), 1); }

Status FOldTypeVersion::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const {
  if (id == kFlashProp2031 || id == kFlashPropUnitKind) return kErrPropertyUnavailable;
  if (id == kFlashProp2010) return CopyOutByte(ReadCode2010(), out);
  return CFlashParser::GetPropertyData(id, param, out);
}

int FOldTypeVersion::ReadCode2010() const {
  if (!disp(kFlashProp2010) || !IsEnabled()) return 0;
  const int switched = IsSet(kSwitch2010);
  if (!IsBuiltin()) return switched;
  return Type() == OldTypeClass::kOld2
             ? EntryOr(kCodeOfStored2010Class2, ReadField<3, 5>(*this, kFlashProp2010), switched)
             : kCodeOfStored2010[ReadField<3, 4>(*this, kFlashProp2010)];
}

Status FOldTypeVersion::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  const uint8_t value = in.front();
  if (id == kFlashProp2010) return WriteCode2010(value);
  if (id == kFlashPropExternalUnit) {
    WriteField<6, 6>(*this, id, value);
    return kErrNone;
  }
  if (id == kFlashProp2005) {
    WriteFlag({version_ + kModeFlagsOffset, kNeutralBit2005}, value == kNeutralCode2005);
  }
  return CFlashParser::SetPropertyData(id, param, in);
}

Status FOldTypeVersion::WriteCode2010(int code) {
  if (IsBuiltin()) {
    const bool class2 = Type() == OldTypeClass::kOld2;
    const ByteView table = class2 ? ByteView(kStoredOfCode2010Class2) : ByteView(kStoredOfCode2010);
    // A code beyond the table is stored as it is, where the bits that the class reads can hold it.
    const int largest = class2 ? kLargestInField<3, 5> : kLargestInField<3, 4>;
    if (code >= std::ssize(table) && code > largest) return kErrInvalidParameter;
    // Three bits in class 3 as well, whose table has a 4.
    WriteField<3, 5>(*this, kFlashProp2010, EntryOr(table, code, code));
  }
  WriteFlag(kSwitch2010, code != 0);
  set(kFlashProp2010);
  return kErrNone;
}

Status FOldTypeVersion::GetPropertyDesc(uint32_t id, PropertyDesc& desc) const {
  desc = {};
  if (id == kFlashPropUnitKind) return kErrPropertyUnavailable;
  if (HasOldDescription(id)) {
    Describe(id, desc);
  } else {
    CFlashParser::GetPropertyDesc(id, desc);
  }
  if (id != kFlashPropEnable && !IsEnabled()) desc = {};
  return kErrNone;
}

// Four properties have something to say even while they are not shown.
void FOldTypeVersion::Describe(uint32_t id, PropertyDesc& desc) const {
  constexpr int kModeMask = 0x3F;
  if (id == kFlashPropMode) return MakeModeList(*this, desc, AvailabilityByte(id) & kModeMask);
  if (id == kFlashProp2005 && ValueOf(id) == 0) return MakeSingleDesc(desc, 0);
  if (disp(id)) return DescribeShown(id, desc);
  if (id == kFlashProp2010) return MakeSingleDesc(desc, 0);
  if (id == kFlashProp2007 && !IsBuiltin() && disp(kFlashProp2006)) {
    MakeSingleDesc(desc, ValueByte(id));
  }
}

void FOldTypeVersion::DescribeShown(uint32_t id, PropertyDesc& desc) const {
  switch (id) {
    case kFlashProp2005:
      return MakeList(desc, {8, 1, 2, 3, 4, 5, 6, 7});
    case kFlashProp2006:
      return MakeUpToList(desc, 3 * kOneStop, LevelStep() != 0);
    case kFlashProp2007:
    case kFlashProp201A:
    case kFlashProp201B:
      return MakeOldSignedList(desc);
    case kFlashProp2008:
      return MakeMaskedList(desc, AvailabilityByte(id), kCodes2008);
    case kFlashProp2009:
    case kFlashPropEnable:
    case kFlashProp2011:
      return MakeList(desc, {0, 1});
    case kFlashProp200A:
      if (!IsBuiltin()) return DescribeShown(kFlashProp2016, desc);
      return MakeOldOutputList(desc, kHighestOldOutput, AvailabilityByte(id));
    case kFlashProp200B:
      return MakeCountList(desc, AvailabilityByte(id));
    case kFlashProp200C:
      return MakeOldList200C(desc, AvailabilityByte(id));
    case kFlashProp2010:
      return MakeOldList2010(desc);
    case kFlashProp2012:
      return MakeOldList2012(*this, desc);
    case kFlashProp2013:
      return MakeRunList(desc, 1, static_cast<uint8_t>(AvailabilityByte(id) + 1));
    case kFlashProp2014:
    case kFlashProp201C:
      return MakeRunList(desc, 0, kHighestSpanCode);
    case kFlashProp2015:
      return MakeSignedList(desc, 3);
    case kFlashProp2016:
    case kFlashProp2017:
    case kFlashProp2018:
    case kFlashProp201D:
      return MakeOldOutputList(desc, AvailabilityByte(id), ReadByte(avail(id) + 1));
    case kFlashProp2019:
      if (IsBuiltin()) MakeOldSignedList(desc);
      return;
  }
}

void FOldTypeVersion::MakeOldList2010(PropertyDesc& desc) const {
  enum Limit { kUnlimited = 0, kOnlyZero = 1, kWithoutZero = 2 };
  if (!IsBuiltin()) return MakeList(desc, {0, 1});
  const bool class2 = Type() == OldTypeClass::kOld2;
  const int limit = class2 ? kUnlimited : ReadByte(kClassOptionsPosition) & 3;
  if (limit == kOnlyZero) return MakeSingleDesc(desc, 0);

  const uint8_t firingMode = ValueOf(kFlashPropMode);
  MakeList(desc);
  if (firingMode > 1) return;
  if (class2 && firingMode == 1) return MakeList(desc, {0, 3, 4, 5, 6});
  if (limit != kWithoutZero) Append(desc, 0);
  if (firingMode == 0) Append(desc, 2);
  Append(desc, 3);
  Append(desc, 5);
}

// Every model with an old record has one of the two categories.
void FOldTypeVersion::MakeOldSignedList(PropertyDesc& desc) const {
  MakeSignedList(desc, FlashCategory(cameraModelId_) == Category::kOldThreeStops ? 3 : 2);
}

void FOldTypeVersion::MakeSignedList(PropertyDesc& desc, int stops) const {
  MakeLevelWalk(desc, -stops * kOneStop, stops * kOneStop, LevelStep() != 0);
}

void FOldTypeVersion::MakeOldOutputList(PropertyDesc& desc, int high, int low) const {
  desc = {};
  if (ValueOf(kFlashPropMode) == 0) return;
  MakeList(desc);
  for (const uint8_t code : OutputLadder(OutputStep() == 1)) {
    const bool between = code >= static_cast<uint8_t>(low) && code <= static_cast<uint8_t>(high);
    if (between && code <= kHighestOldOutput) Append(desc, code);
  }
}

}  // namespace qvk::flash
