// The ways of describing a property that several layouts share: their "offers" column. Each reads
// the property's availability bytes, unless it says otherwise.
#pragma once

#include "flash/modes/flash_parser.h"
#include "flash/modes/value_lists.h"

namespace qvk::flash {

void OfferModes(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
void OfferLevels(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
void OfferLevelsUpTo(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
void OfferOutputs(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
void OfferSpan(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
void OfferCounts(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
void OfferLongCounts(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
// From 0 to a 16-bit maximum, as a range.
void OfferRange(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
// From 1 to the byte.
void OfferRun(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
// From 1 to bits 1-7 of the byte, after a 0 when bit 0 is set.
void OfferRadioRun(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
// By a mask of three bytes, or else the current code unless that is 0.
void Offer2005(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
// By the common flags byte.
void Offer2009(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);
void Offer2012(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);

template <int FirstBit>
void Offer2010(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  mode.MakeList2010(desc, mode.AvailabilityByte(id) >> FirstBit);
}

// The bits stand for the codes 0, 1 and so on.
template <int First, int Last>
void OfferBits(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  const int mask = mode.AvailabilityByte(id);
  MakeList(desc);
  for (int bit = First; bit <= Last; ++bit) {
    if (BitOf(mask, bit)) Append(desc, bit - First);
  }
}

template <int First, int Last>
void OfferBitsOrCurrent(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  OfferBits<First, Last>(mode, id, desc);
  if (desc.Count == 0) MakeSingleDesc(desc, mode.ValueOf(id));
}

// Some layouts have a byte of list flags: a property whose flag is clear is fixed at its value.
inline constexpr int kListFlagsPosition = 13;

template <int ListFlag, OfferRule Offer>
void IfListed(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  if (BitOf(mode.ReadByte(kListFlagsPosition), ListFlag)) return Offer(mode, id, desc);
  MakeSingleDesc(desc, mode.ValueByte(id));
}

}  // namespace qvk::flash
