/*
 * Describes Ardisk and Bremix units, in automatic and manual mode, as tables that tie a property
 * to its flag, the positions of its value and availability, its stored form and the values it
 * offers. Each kind of unit adds its own rows to a shared automatic or manual table, and the
 * classes hand the result to CFlashParser. Small functions cover what the tables cannot say: the
 * two codings of kFlashProp2012, the fixed Ardisk answer for kFlashProp2010, and the
 * kFlashProp2012 field that goes along with Bremix writes.
 */
#include "flash/modes/ardisk_bremix.h"

#include <algorithm>

#include "flash/modes/offer_rules.h"
#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

// The order here differs from the stored order, so kArdiskIndexMap2012 has to change whenever
// entries move.
constexpr MaskedCode kArdiskCodes2012[] = {{2, 1}, {0, 6}, {1, 7}, {3, 2}};
// Entries stand in stored order: the number in the record is the index, with no map between.
constexpr MaskedCode kBremixCodes2012[] = {{0, 8}, {1, 6}, {2, 7}, {3, 1}};

// From the stored number to the index in kArdiskCodes2012. Bremix units store the index itself.
constexpr std::array kArdiskIndexMap2012 = {1, 2, 0, 3};

// Goes from the stored number through the map to the table: 0 leads to index 1, the entry {0, 6},
// and 2 leads to index 0, the entry {2, 1}. The field is three bits wide but the map has four
// entries, so 4 to 7 give kUnknownCode2012. A property that is not displayed reads as 0.
int ReadArdisk2012(const CFlashParser& mode, uint32_t id) {
  if (!mode.disp(id)) return 0;
  const int stored = ReadField<0, 2>(mode, id);
  if (stored >= std::ssize(kArdiskIndexMap2012)) return kUnknownCode2012;
  return kArdiskCodes2012[kArdiskIndexMap2012[stored]].code;
}

// Runs the map backwards: the place where the table index stands in the map is the number to
// store. The entry {2, 1} has index 0, which stands in third place, so 2 is written.
void WriteArdisk2012(CFlashParser& mode, uint32_t id, int code) {
  const auto found = std::ranges::find(kArdiskIndexMap2012, IndexOf(kArdiskCodes2012, code));
  WriteField<0, 2>(mode, id, static_cast<int>(found - kArdiskIndexMap2012.begin()));
}

int ReadBremix2012(const CFlashParser& mode, uint32_t id) {
  if (!mode.disp(id)) return 0;
  // A stored number past the end of the table has no code and falls back to kUnknownCode2012.
  return CodeAt(kBremixCodes2012, ReadField<0, 2>(mode, id)).value_or(kUnknownCode2012);
}

void WriteBremix2012(CFlashParser& mode, uint32_t id, int code) {
  WriteField<0, 2>(mode, id, IndexOf(kBremixCodes2012, code));
}

void MakeArdiskList2012(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeMaskedList(desc, mode.AvailabilityByte(id), kArdiskCodes2012);
}

void MakeBremixList2012(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  // The availability byte is shared with kFlashProp2010, at position 28 in automatic and 23 in
  // manual mode. The bits for this property start at bit 3, and the shift brings them down to
  // where the table expects them.
  MakeMaskedList(desc, mode.AvailabilityByte(id) >> 3, kBremixCodes2012);
}

// Two manual properties, kFlashProp200A and kFlashProp2016, read the same byte under different
// flags. Giving 0 for the one not displayed keeps it from reporting the other's value.
int ReadByteIfShown(const CFlashParser& mode, uint32_t id) {
  return mode.disp(id) ? mode.ValueByte(id) : 0;
}

constexpr Storage kArdisk2012 = {ReadArdisk2012, WriteArdisk2012};
constexpr Storage kBremix2012 = {ReadBremix2012, WriteBremix2012};
constexpr Storage kByteIfShown = {ReadByteIfShown, kByte.write};

// clang-format off
constexpr Layout kAuto = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  21,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2006,      {8, 4},  24,    14,    kByte,         OfferLevelsUpTo},
    {kFlashProp2007,      {8, 5},  23,    15,    kByte,         OfferLevels},
    {kFlashProp2008,      {8, 3},  21,    11,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp2009,      kNoFlag, kNone, kNone, kCode2009,     Offer2009},
    {kFlashProp2013,      {9, 0},  25,    13,    kByte,         OfferRun},
    {kFlashProp2014,      {9, 3},  26,    19,    kByte,         OfferSpan},
    {kFlashProp2015,      {9, 4},  27,    17,    kByte,         OfferLevels},
    {kFlashPropLevelStep, kNoFlag, 11,    kNone, kLevelStep},
    {kFlashProp2023,      kNoFlag, 11,    kNone, kLevelStep},
};

// The byte at position 22 holds two properties, kFlashProp2012 in bits 0 to 2 and kFlashProp2011
// in bit 3, so a write to one must leave the other's bits alone.
constexpr Layout kAutoArdisk(kAuto, {
    {kFlashProp2011,      {9, 1},  22,    12,    kBits<3>,      OfferBitsOrCurrent<4, 5>},
    {kFlashProp2012,      {9, 2},  22,    12,    kArdisk2012,   MakeArdiskList2012},
    {kFlashProp2032,      {8, 1},  21,    11,    kBits<4, 5>,   OfferBits<0, 1>},
});

// The flag {8, 1} shows kFlashProp2012 here but kFlashProp2032 on Ardisk units, which use {9, 2}
// for kFlashProp2012. A record read with the other unit's layout would therefore show the wrong
// property.
constexpr Layout kAutoBremix(kAuto, {
    {kFlashProp2010,      {8, 6},  21,    28,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2011,      {9, 1},  22,    12,    kBits<3>,      OfferBitsOrCurrent<3, 4>},
    {kFlashProp2012,      {8, 1},  22,    28,    kBremix2012,   MakeBremixList2012},
});

// The output properties share one availability byte at position 15. kFlashProp2016, kFlashProp2017
// and kFlashProp2018 have values at 20, 21 and 22, and the first of these is also the byte of
// kFlashProp200A.
constexpr Layout kManual = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  17,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2008,      {8, 3},  17,    11,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp200A,      {8, 5},  20,    15,    kByteIfShown,  OfferOutputs},
    {kFlashProp2011,      {9, 1},  18,    12,    kBits<3>,      OfferBitsOrCurrent<4, 5>},
    {kFlashProp2013,      {9, 0},  19,    14,    kByte,         OfferRun},
    {kFlashProp2016,      {9, 3},  20,    15,    kByteIfShown,  IfListed<0, OfferOutputs>},
    {kFlashProp2017,      {9, 4},  21,    15,    kByte,         IfListed<1, OfferOutputs>},
    {kFlashProp2018,      {9, 5},  22,    15,    kByte,         IfListed<2, OfferOutputs>},
};

constexpr Layout kManualArdisk(kManual, {
    {kFlashProp2012,      {9, 2},  18,    12,    kArdisk2012,   MakeArdiskList2012},
    {kFlashProp2032,      {8, 1},  17,    11,    kBits<4, 5>,   OfferBits<0, 1>},
});

// kFlashProp2032 looks at bits 0 and 1 of position 18, which lie inside the kFlashProp2012 field.
// Its storage is read-only, so that field changes through kFlashProp2012 alone.
constexpr Layout kManualBremix(kManual, {
    {kFlashProp2010,      {8, 6},  17,    23,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2012,      {8, 1},  18,    23,    kBremix2012,   MakeBremixList2012},
    {kFlashProp2032,      kNoFlag, 18,    kNone, kReadOnlyBits<0, 1>},
});
// clang-format on

Status GetOnArdisk(const CFlashParser& mode, uint32_t id, uint32_t param, MutableBytes out) {
  if (id == kFlashProp2010) return CopyOutByte(0, out);
  // The qualified name skips virtual dispatch. A plain call would come back to the override that
  // called this function and recurse without end.
  return mode.CFlashParser::GetPropertyData(id, param, out);
}

// Until kFlashProp2012 is set, every other write puts the record's own code into the changes.
Status SetOnBremix(CFlashParser& mode, uint32_t id, uint32_t param, ByteView in) {
  const Status status = mode.CFlashParser::SetPropertyData(id, param, in);
  // Tested after the write, so that a call which sets kFlashProp2012 itself is not overwritten
  // with the record's old number. A failed write copies nothing.
  if (status == kErrNone && !mode.IsChanged(kFlashProp2012)) {
    // The changes start as zeros at this position, so without the copy a unit whose record stores
    // 2 would be sent 0, another entry of the table. The raw number is copied, which also carries
    // over one that has no code.
    WriteField<0, 2>(mode, kFlashProp2012, ReadField<0, 2>(mode, kFlashProp2012));
  }
  return status;
}

}  // namespace

FExternal11AMTRArdisk::FExternal11AMTRArdisk(FlashRecord& record)
    : CFlashParser(record, kAutoArdisk) {}

Status FExternal11AMTRArdisk::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const {
  return GetOnArdisk(*this, id, param, out);
}

FExternal12ManualArdisk::FExternal12ManualArdisk(FlashRecord& record)
    : CFlashParser(record, kManualArdisk) {}

Status FExternal12ManualArdisk::GetPropertyData(uint32_t id, uint32_t param,
                                                MutableBytes out) const {
  return GetOnArdisk(*this, id, param, out);
}

Status FExternal12ManualArdisk::GetPropertyDesc(uint32_t id, PropertyDesc& desc) const {
  // Tells the debugger that the automatic layout's levels were asked of the manual one.
  if (id == kFlashProp2006 || id == kFlashProp2007) disp(id);
  return CFlashParser::GetPropertyDesc(id, desc);
}

FExternal13AMTRBremix::FExternal13AMTRBremix(FlashRecord& record)
    : CFlashParser(record, kAutoBremix) {}

void FExternal13AMTRBremix::MakeList2010(PropertyDesc& desc, int mask) const {
  // Codes2010 supplies the table, so the list offered and the codes known to the class have one
  // source.
  MakeMaskedList(desc, mask, Codes2010());
}

Status FExternal13AMTRBremix::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  return SetOnBremix(*this, id, param, in);
}

FExternal14ManualBremix::FExternal14ManualBremix(FlashRecord& record)
    : CFlashParser(record, kManualBremix) {}

void FExternal14ManualBremix::MakeList2010(PropertyDesc& desc, int mask) const {
  MakeMaskedList(desc, mask, Codes2010());
}

Status FExternal14ManualBremix::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  return SetOnBremix(*this, id, param, in);
}

}  // namespace qvk::flash
