#include "flash/modes/external.h"

#include "flash/modes/offer_rules.h"
#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

void Offer2009InModes0And6(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  const uint8_t firingMode = mode.ValueOf(kFlashPropMode);
  if (firingMode == 0 || firingMode == 6) Offer2009(mode, id, desc);
}

// clang-format off
constexpr Layout kAuto = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  17,    9,     kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  20,    11,    kCode2005,     Offer2005},
    {kFlashProp2006,      {8, 4},  19,    14,    kByte,         OfferLevelsUpTo},
    {kFlashProp2007,      {8, 5},  18,    15,    kByte,         OfferLevels},
    {kFlashProp2008,      {8, 3},  17,    10,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp2009,      kNoFlag, kNone, kNone, kCode2009,     Offer2009InModes0And6},
    {kFlashProp2010,      {8, 1},  17,    10,    kSwappedIndex, Offer2010<0>},
    {kFlashPropLevelStep, kNoFlag, 10,    kNone, kLevelStep},
};

constexpr Layout kManual = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  16,    9,     kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  18,    11,    kCode2005,     Offer2005},
    {kFlashProp2008,      {8, 3},  16,    10,    kBits<6, 7>,   OfferBitsOrCurrent<3, 5>},
    {kFlashProp200A,      {8, 4},  17,    14,    kByte,         OfferOutputs},
    {kFlashProp2010,      {8, 1},  16,    10,    kSwappedIndex, Offer2010<0>},
    {kFlashPropLevelStep, kNoFlag, 10,    kNone, kLevelStep},
};

constexpr Layout kMulti = {
    // property           flag     value  avail  stored as      offers
    {kFlashPropMode,      {8, 0},  19,    9,     kBits<0, 3>,   OfferModes},
    {kFlashProp2005,      {8, 2},  24,    11,    kCode2005,     Offer2005},
    {kFlashProp200A,      {8, 3},  20,    14,    kByte,         OfferOutputs},
    {kFlashProp200B,      {8, 4},  21,    16,    kByte,         OfferCounts},
    {kFlashProp2010,      {8, 1},  19,    10,    kSwappedIndex, Offer2010<0>},
    {kFlashPropLevelStep, kNoFlag, 10,    kNone, kLevelStep},
    {kFlashProp2031,      {8, 5},  22,    17,    kWord,         OfferLongCounts},
};
// clang-format on

}  // namespace

FExternal01AMTR::FExternal01AMTR(FlashRecord& record) : CFlashParser(record, kAuto) {}

FExternal02Manual::FExternal02Manual(FlashRecord& record) : CFlashParser(record, kManual) {}

FExternal03Multi::FExternal03Multi(FlashRecord& record) : CFlashParser(record, kMulti) {}

}  // namespace qvk::flash
