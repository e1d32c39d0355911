#include "flash/modes/external_group.h"

#include "flash/modes/offer_rules.h"
#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

// The section bytes and the sections' value bytes lie in the same order.
constexpr int kFirstSectionPosition = 27;
constexpr int kFirstSectionValuePosition = 42;

// The bits of a section byte that say what its value byte holds.
enum Form { kLevel = 4, kOutput = 5 };

bool IsInUse(const CFlashParser& mode, uint32_t id, Form form) {
  const int section = mode.index(id) - kFirstSectionValuePosition;
  return BitOf(mode.ReadByte(kFirstSectionPosition + section), form);
}

template <Form Held>
int ReadSectionValue(const CFlashParser& mode, uint32_t id) {
  return IsInUse(mode, id, Held) ? mode.ValueByte(id) : 0;
}

template <Form Held>
constexpr Storage kSection = {ReadSectionValue<Held>, kByte.write};

template <Form Held>
void OfferSection(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  if (IsInUse(mode, id, Held)) (Held == kLevel ? OfferLevels : OfferOutputs)(mode, id, desc);
}

void MakeGroupCodeList(PropertyDesc& desc, int mask) {
  static constexpr MaskedCode kCodes[] = {{0, 0}, {1, 1}, {2, 4}, {3, 9}};
  MakeMaskedList(desc, mask, kCodes);
}

void OfferGroupCodes(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeGroupCodeList(desc, mode.AvailabilityByte(id));
}

// clang-format off
constexpr Layout kGroup = {
    // property           flag     value  avail  stored as          offers
    {kFlashPropMode,      {8, 0},  32,    12,    kBits<0, 3>,       OfferModes},
    {kFlashProp2005,      {8, 2},  34,    14,    kCode2005,         Offer2005},
    {kFlashProp2006,      {8, 4},  33,    20,    kByte,             OfferLevelsUpTo},
    {kFlashProp2007,      {11, 3}, 38,    21,    kByte,             OfferLevels},
    {kFlashProp2008,      {8, 3},  32,    13,    kBits<6, 7>,       OfferBitsOrCurrent<3, 5>},
    {kFlashProp2010,      {8, 1},  32,    13,    kSwappedIndex,     Offer2010<0>},
    {kFlashProp2011,      {9, 1},  35,    27,    kBits<0>,          OfferBitsOrCurrent<6, 7>},
    {kFlashProp2013,      {9, 0},  35,    17,    kBits<1, 7>,       OfferRadioRun},
    {kFlashPropLevelStep, kNoFlag, 13,    kNone, kLevelStep},
    {kFlashProp2023,      kNoFlag, kNone, kNone, kLevelStep},
    {kFlashProp2024,      {10, 0}, 36,    18,    kWord,             OfferRange},

    {kFlashProp2026,      {9, 2},  39,    27,    kBits<0, 3>,       OfferGroupCodes},
    {kFlashProp2027,      {9, 3},  42,    23,    kSection<kLevel>,  OfferSection<kLevel>},
    {kFlashProp2016,      {9, 4},  42,    25,    kSection<kOutput>, OfferSection<kOutput>},

    {kFlashProp2028,      {9, 5},  39,    28,    kBits<4, 7>,       OfferGroupCodes},
    {kFlashProp2029,      {9, 6},  43,    23,    kSection<kLevel>,  OfferSection<kLevel>},
    {kFlashProp2017,      {9, 7},  43,    25,    kSection<kOutput>, OfferSection<kOutput>},

    {kFlashProp202A,      {10, 1}, 40,    29,    kBits<0, 3>,       OfferGroupCodes},
    {kFlashProp2015,      {10, 2}, 44,    23,    kSection<kLevel>,  OfferSection<kLevel>},
    {kFlashProp2018,      {10, 3}, 44,    25,    kSection<kOutput>, OfferSection<kOutput>},

    {kFlashProp202B,      {10, 4}, 40,    30,    kBits<4, 7>,       OfferGroupCodes},
    {kFlashProp202C,      {10, 5}, 45,    23,    kSection<kLevel>,  OfferSection<kLevel>},
    {kFlashProp202D,      {10, 6}, 45,    25,    kSection<kOutput>, OfferSection<kOutput>},

    {kFlashProp202E,      {11, 0}, 41,    31,    kBits<0, 3>,       OfferGroupCodes},
    {kFlashProp202F,      {11, 1}, 46,    23,    kSection<kLevel>,  OfferSection<kLevel>},
    {kFlashProp2030,      {11, 2}, 46,    25,    kSection<kOutput>, OfferSection<kOutput>},
};
// clang-format on

}  // namespace

FExternal10GroupWlRadio::FExternal10GroupWlRadio(FlashRecord& record)
    : CFlashParser(record, kGroup) {}

}  // namespace qvk::flash
