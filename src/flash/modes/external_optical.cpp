#include "flash/modes/external_optical.h"

#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

// clang-format off
constexpr Layout kAuto = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  24,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  28,    12,    kCode2005,     Offer2005},
    {kFlashProp2006,      {8, 4},  27,    17,    kByte,         OfferLevelsUpTo},
    {kFlashProp2007,      {8, 5},  26,    18,    kByte,         OfferLevels},
    {kFlashProp2008,      {8, 3},  24,    11,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp2009,      kNoFlag, kNone, kNone, kCode2009,     Offer2009},
    {kFlashProp2010,      {8, 1},  24,    11,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2011,      {9, 1},  25,    15,    kBits<3>,      OfferBitsOrCurrent<3, 4>},
    {kFlashProp2012,      {9, 2},  25,    15,    kIndexed2012,  Offer2012},
    {kFlashProp2013,      {9, 0},  29,    16,    kByte,         OfferRun},
    {kFlashProp2014,      {9, 3},  30,    22,    kByte,         OfferSpan},
    {kFlashProp2015,      {9, 4},  31,    20,    kByte,         OfferLevels},
    {kFlashPropLevelStep, kNoFlag, 11,    kNone, kLevelStep},
    {kFlashProp2023,      kNoFlag, 11,    kNone, kLevelStep},
};

constexpr Layout kManual = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  19,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  21,    12,    kCode2005,     Offer2005},
    {kFlashProp2008,      {8, 3},  19,    11,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp200A,      {8, 4},  23,    17,    kByte,         OfferOutputsUnless2016},
    {kFlashProp2010,      {8, 1},  19,    11,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2011,      {9, 1},  20,    15,    kBits<3>,      OfferBitsOrCurrent<3, 4>},
    {kFlashProp2012,      {9, 2},  20,    15,    kIndexed2012,  Offer2012},
    {kFlashProp2013,      {9, 0},  22,    16,    kByte,         OfferRun},
    {kFlashProp2016,      {9, 3},  23,    17,    kByte,         OfferOutputsIfBit<5>},
    {kFlashProp2017,      {9, 4},  24,    17,    kByte,         OfferOutputsIfBit<6>},
    {kFlashProp2018,      {9, 5},  25,    17,    kByte,         OfferOutputsIfBit<7>},
};

constexpr Layout kMulti = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  22,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  27,    12,    kCode2005,     Offer2005},
    {kFlashProp200A,      {8, 3},  29,    17,    kByte,         OfferOutputsUnless2016},
    {kFlashProp200B,      {8, 4},  24,    19,    kByte,         OfferCounts},
    {kFlashProp2010,      {8, 1},  22,    11,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2011,      {9, 1},  23,    15,    kBits<3>,      OfferBitsOrCurrent<3, 4>},
    {kFlashProp2012,      {9, 2},  23,    15,    kIndexed2012,  Offer2012},
    {kFlashProp2013,      {9, 0},  28,    16,    kByte,         OfferRun},
    {kFlashProp2016,      {9, 3},  29,    17,    kByte,         OfferOutputsIfBit<5>},
    {kFlashProp2017,      {9, 4},  30,    17,    kByte,         OfferOutputsIfBit<6>},
    {kFlashProp2018,      {9, 5},  31,    17,    kByte,         OfferOutputsIfBit<7>},
    {kFlashProp2031,      {8, 5},  25,    20,    kWord,         OfferLongCounts},
};
// clang-format on

}  // namespace

void OfferOutputsUnless2016(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  if (!mode.disp(kFlashProp2016)) OfferOutputs(mode, id, desc);
}

FExternal04AMTRWlOptical::FExternal04AMTRWlOptical(FlashRecord& record)
    : CFlashParser(record, kAuto) {}

FExternal05ManualWlOptical::FExternal05ManualWlOptical(FlashRecord& record)
    : CFlashParser(record, kManual) {}

FExternal06MultiWlOptical::FExternal06MultiWlOptical(FlashRecord& record)
    : CFlashParser(record, kMulti) {}

}  // namespace qvk::flash
