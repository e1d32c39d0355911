#include "flash/modes/builtin_wireless.h"

#include "flash/modes/offer_rules.h"
#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

// All of the levels lie between the bounds of kFlashProp2007.
template <int ListFlag>
void OfferListedLevels(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  const bool listed = BitOf(mode.ReadByte(kListFlagsPosition), ListFlag);
  MakeLevelList(mode, desc, mode.avail(kFlashProp2007), listed, mode.ValueOf(id));
}

// clang-format off
constexpr Layout kAuto = {
    // property           flag     value  avail  stored as         offers
    {kFlashPropMode,      {8, 0},  19,    10,    kBits<0, 3>,      OfferModes},
    {kFlashProp2007,      {9, 4},  21,    15,    kByte,            OfferListedLevels<0>},
    {kFlashProp2008,      {8, 2},  19,    11,    kBits<6, 7>,      OfferBitsOrCurrent<4, 6>},
    {kFlashProp2009,      kNoFlag, kNone, kNone, kCode2009,        Offer2009},
    {kFlashProp2010,      {8, 6},  19,    11,    kBits<4, 5>,      Offer2010<0>},
    {kFlashProp2012,      {9, 1},  20,    12,    kIndexed2012Byte, Offer2012},
    {kFlashProp2013,      {9, 0},  22,    14,    kByte,            OfferRun},
    {kFlashProp2014,      {9, 2},  23,    17,    kByte,            IfListed<1, OfferSpan>},
    {kFlashProp2015,      {9, 7},  28,    kNone, kByte,            OfferListedLevels<6>},
    {kFlashProp2019,      {9, 6},  27,    kNone, kByte,            OfferListedLevels<5>},
    {kFlashProp201A,      {8, 5},  25,    15,    kByte,            OfferListedLevels<3>},
    {kFlashProp201B,      {9, 5},  26,    15,    kByte,            OfferListedLevels<4>},
    {kFlashProp201C,      {9, 3},  24,    17,    kByte,            IfListed<2, OfferSpan>},
    {kFlashPropLevelStep, kNoFlag, 11,    kNone, kReadOnlyBits<7>},
    {kFlashProp2023,      kNoFlag, 11,    kNone, kReadOnlyBits<7>},
};

constexpr Layout kManual = {
    // property           flag     value  avail  stored as         offers
    {kFlashPropMode,      {8, 0},  19,    10,    kBits<0, 3>,      OfferModes},
    {kFlashProp2008,      {8, 2},  19,    11,    kBits<6, 7>,      OfferBitsOrCurrent<4, 6>},
    {kFlashProp200A,      {8, 3},  24,    15,    kByte,            OfferOutputs},
    {kFlashProp2010,      {8, 6},  19,    11,    kBits<4, 5>,      Offer2010<0>},
    {kFlashProp2012,      {9, 1},  20,    12,    kIndexed2012Byte, Offer2012},
    {kFlashProp2013,      {9, 0},  21,    14,    kByte,            OfferRun},
    {kFlashProp2016,      {9, 2},  22,    17,    kByte,            IfListed<1, OfferOutputs>},
    {kFlashProp2017,      {9, 3},  23,    17,    kByte,            IfListed<2, OfferOutputs>},
    {kFlashProp2018,      {9, 5},  25,    17,    kByte,            IfListed<4, OfferOutputs>},
    {kFlashProp201D,      {9, 4},  22,    17,    kByte,            IfListed<0, OfferOutputs>},
};

constexpr Layout kAutoTolvane(kAuto, {
    // property           flag     value  avail  stored as         offers
    {kFlashProp2007,      {8, 5},  21,    15,    kByte,            OfferListedLevels<0>},
    {kFlashProp2008,      {8, 3},  19,    11,    kBits<6, 7>,      OfferBitsOrCurrent<3, 5>},
    {kFlashProp2010,      {9, 1},  20,    12,    kBits<3, 4>,      Offer2010<3>},
    {kFlashProp2012,      {9, 2},  20,    12,    kIndexed2012,     Offer2012},
    {kFlashProp2014,      {9, 3},  23,    17,    kByte,            IfListed<1, OfferSpan>},
    {kFlashProp2015,      {9, 7},  28,    kNone, kReadOnlyBits<0, 7>},
    {kFlashProp2019,      {9, 6},  27,    kNone, kReadOnlyBits<0, 7>},
    {kFlashProp201A,      {9, 5},  25,    15,    kByte,            OfferListedLevels<3>},
    {kFlashProp201B,      {9, 6},  26,    15,    kByte,            OfferListedLevels<4>},
    {kFlashProp201C,      {9, 4},  24,    17,    kByte,            IfListed<2, OfferSpan>},
    {kFlashPropLevelStep, kNoFlag, 11,    kNone, kReadOnlyBits<6, 7>},
    {kFlashProp2034,      {8, 1},  19,    11,    kBits<4, 5>,      OfferBits<0, 2>},
});

constexpr Layout kManualTolvane(kManual, {
    // property           flag     value  avail  stored as         offers
    {kFlashProp2008,      {8, 3},  19,    11,    kBits<6, 7>,      OfferBitsOrCurrent<3, 5>},
    {kFlashProp200A,      {9, 5},  24,    15,    kByte,            OfferOutputs},
    {kFlashProp2010,      {9, 1},  20,    12,    kBits<3, 4>,      Offer2010<3>},
    {kFlashProp2012,      {9, 2},  20,    12,    kIndexed2012,     Offer2012},
    {kFlashProp2016,      {9, 3},  22,    17,    kByte,            IfListed<1, OfferOutputs>},
    {kFlashProp2017,      {9, 4},  23,    17,    kByte,            IfListed<2, OfferOutputs>},
    {kFlashProp2018,      {9, 5},  25,    17,    kReadOnlyBits<0, 7>},
    {kFlashProp201D,      {8, 5},  22,    17,    kByte,            IfListed<0, OfferOutputs>},
    {kFlashProp2034,      {8, 1},  19,    11,    kBits<4, 5>,      OfferBits<0, 2>},
});
// clang-format on

}  // namespace

FBuiltin04AMTRWireless::FBuiltin04AMTRWireless(FlashRecord& record) : CFlashParser(record, kAuto) {}

Status FBuiltin04AMTRWireless::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  return Accepts(id, in) ? CFlashParser::SetPropertyData(id, param, in) : kErrInvalidParameter;
}

FBuiltin05ManualWireless::FBuiltin05ManualWireless(FlashRecord& record)
    : CFlashParser(record, kManual) {}

Status FBuiltin05ManualWireless::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  return Accepts(id, in) ? CFlashParser::SetPropertyData(id, param, in) : kErrInvalidParameter;
}

FBuiltin07AMTRTolvane::FBuiltin07AMTRTolvane(FlashRecord& record)
    : FBuiltin04AMTRWireless(record, kAutoTolvane) {}

Status FBuiltin07AMTRTolvane::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  if (id == kFlashProp2034) return CFlashParser::SetPropertyData(id, param, in);  // unchecked
  return FBuiltin04AMTRWireless::SetPropertyData(id, param, in);
}

FBuiltin08ManualTolvane::FBuiltin08ManualTolvane(FlashRecord& record)
    : FBuiltin05ManualWireless(record, kManualTolvane) {}

}  // namespace qvk::flash
