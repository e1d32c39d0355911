#include "flash/modes/offer_rules.h"

#include "flash/modes/storage_rules.h"

namespace qvk::flash {
namespace {

// Bit 1 would be code 0, which is never offered.
constexpr MaskedCode kCodes2005[] = {
    {0, 8},   {2, 9},   {3, 10},  {4, 11},  {5, 12},  {6, 13},  {7, 14},  {8, 1},
    {9, 2},   {10, 3},  {11, 4},  {12, 5},  {13, 6},  {14, 7},  {15, 15}, {16, 16},
    {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {22, 22},
};

int Low8(int value) { return value & 0xFF; }

}  // namespace

void OfferModes(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeModeList(mode, desc, mode.AvailabilityByte(id));
}

void OfferLevels(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeLevelList(mode, desc, mode.avail(id), /*useRange=*/true, mode.ValueOf(id));
}

void OfferLevelsUpTo(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeUpToList(desc, static_cast<uint8_t>(mode.AvailabilityByte(id)), mode.LevelStep() != 0);
}

void OfferOutputs(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeOutputList(mode, desc, mode.avail(id));
}

void OfferSpan(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeSpanList(mode, desc, mode.avail(id));
}

void OfferCounts(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeCountList(desc, mode.AvailabilityByte(id));
}

void OfferLongCounts(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeLongCountList(desc, mode.ReadWord(mode.avail(id)));
}

void OfferRange(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeList(desc, {0, static_cast<uint16_t>(mode.ReadWord(mode.avail(id))), 1});
  desc.Access = kDescAccessRange;
}

void OfferRun(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeRunList(desc, 1, Low8(mode.AvailabilityByte(id)));
}

void OfferRadioRun(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  const int byte = mode.AvailabilityByte(id);
  MakeRunList(desc, BitOf(byte, 0) ? 0 : 1, Low8(byte >> 1));
}

void Offer2005(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  const int position = mode.avail(id);
  int mask = 0;
  for (int i = 0; i < 3; ++i) mask |= Low8(mode.ReadByte(position + i)) << (8 * i);
  MakeMaskedList(desc, mask, kCodes2005);
  desc.Access = kDescAccessFixed;  // although it is a list: hosts know it so
  const uint8_t current = mode.ValueOf(id);
  if (desc.Count == 0 && current != 0) Append(desc, current);
}

void Offer2009(const CFlashParser& mode, uint32_t, PropertyDesc& desc) {
  if (HasThreeCodes2009(mode)) return MakeList(desc, {2, 3, 1});
  MakeList(desc, {0, 1});
}

void Offer2012(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  MakeList2012(mode, desc, mode.AvailabilityByte(id));
}

}  // namespace qvk::flash
