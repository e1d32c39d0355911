#include "flash/modes/external_radio.h"

#include "flash/modes/offer_rules.h"
#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

// clang-format off
constexpr Layout kAuto = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  26,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  30,    12,    kCode2005,     Offer2005},
    {kFlashProp2006,      {8, 4},  29,    19,    kByte,         OfferLevelsUpTo},
    {kFlashProp2007,      {8, 5},  28,    20,    kByte,         OfferLevels},
    {kFlashProp2008,      {8, 3},  26,    11,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp2009,      kNoFlag, kNone, kNone, kCode2009,     Offer2009},
    {kFlashProp2010,      {8, 1},  26,    11,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2011,      {9, 1},  27,    15,    kBits<3>,      OfferBitsOrCurrent<3, 4>},
    {kFlashProp2012,      {9, 2},  27,    15,    kIndexed2012,  Offer2012},
    {kFlashProp2013,      {9, 0},  31,    16,    kByte,         OfferRadioRun},
    {kFlashProp2014,      {9, 3},  34,    24,    kByte,         OfferSpan},
    {kFlashProp2015,      {9, 4},  35,    22,    kByte,         OfferLevels},
    {kFlashPropLevelStep, kNoFlag, 11,    kNone, kLevelStep},
    {kFlashProp2023,      kNoFlag, 11,    kNone, kLevelStep},
    {kFlashProp2024,      {9, 7},  32,    17,    kWord,         OfferRange},
};

constexpr Layout kManual = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  21,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  23,    12,    kCode2005,     Offer2005},
    {kFlashProp2008,      {8, 3},  21,    11,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp200A,      {8, 4},  27,    19,    kByte,         OfferOutputsUnless2016},
    {kFlashProp2010,      {8, 1},  21,    11,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2011,      {9, 1},  22,    15,    kBits<3>,      OfferBitsOrCurrent<3, 4>},
    {kFlashProp2012,      {9, 2},  22,    15,    kIndexed2012,  Offer2012},
    {kFlashProp2013,      {9, 0},  24,    16,    kByte,         OfferRadioRun},
    {kFlashProp2016,      {9, 3},  27,    19,    kByte,         OfferOutputsIfBit<5>},
    {kFlashProp2017,      {9, 4},  28,    19,    kByte,         OfferOutputsIfBit<6>},
    {kFlashProp2018,      {9, 5},  29,    19,    kByte,         OfferOutputsIfBit<7>},
    {kFlashPropLevelStep, kNoFlag, 11,    kNone, kLevelStep},
    {kFlashProp2024,      {9, 7},  25,    17,    kWord,         OfferRange},
};

constexpr Layout kMulti = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  24,    10,    kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  29,    12,    kCode2005,     Offer2005},
    {kFlashProp200A,      {8, 3},  33,    19,    kByte,         OfferOutputsUnless2016},
    {kFlashProp200B,      {8, 4},  26,    21,    kByte,         OfferCounts},
    {kFlashProp2010,      {8, 1},  24,    11,    kSwappedIndex, Offer2010<0>},
    {kFlashProp2011,      {9, 1},  25,    15,    kBits<3>,      OfferBitsOrCurrent<3, 4>},
    {kFlashProp2012,      {9, 2},  25,    15,    kIndexed2012,  Offer2012},
    {kFlashProp2013,      {9, 0},  30,    16,    kByte,         OfferRadioRun},
    {kFlashProp2016,      {9, 3},  33,    19,    kByte,         OfferOutputsIfBit<5>},
    {kFlashProp2017,      {9, 4},  34,    19,    kByte,         OfferOutputsIfBit<6>},
    {kFlashProp2018,      {9, 5},  35,    19,    kByte,         OfferOutputsIfBit<7>},
    {kFlashPropLevelStep, kNoFlag, 11,    kNone, kLevelStep},
    {kFlashProp2024,      {9, 7},  31,    17,    kWord,         OfferRange},
    {kFlashProp2031,      {8, 5},  27,    22,    kWord,         OfferLongCounts},
};
// clang-format on

}  // namespace

FExternal07AMTRWlRadio::FExternal07AMTRWlRadio(FlashRecord& record)
    : FExternal04AMTRWlOptical(record, kAuto) {}

FExternal08ManualWlRadio::FExternal08ManualWlRadio(FlashRecord& record)
    : FExternal05ManualWlOptical(record, kManual) {}

FExternal09MultiWlRadio::FExternal09MultiWlRadio(FlashRecord& record)
    : FExternal06MultiWlOptical(record, kMulti) {}

}  // namespace qvk::flash
