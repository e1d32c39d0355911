// An external unit under optical wireless control.
#pragma once

#include "flash/modes/flash_parser.h"
#include "flash/modes/offer_rules.h"

namespace qvk::flash {

class FExternal04AMTRWlOptical : public CFlashParser {
 public:
  explicit FExternal04AMTRWlOptical(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  int LevelStep() const override { return BitOf(ValueByte(kFlashPropLevelStep), 6); }

 protected:
  using CFlashParser::CFlashParser;
};

class FExternal05ManualWlOptical : public CFlashParser {
 public:
  explicit FExternal05ManualWlOptical(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  int LevelStep() const override { return 0; }
  int OutputStep() const override { return BitOf(ReadByte(11), 6); }

 protected:
  using CFlashParser::CFlashParser;
};

class FExternal06MultiWlOptical : public CFlashParser {
 public:
  explicit FExternal06MultiWlOptical(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  int LevelStep() const override { return 0; }
  int OutputStep() const override { return BitOf(ReadByte(11), 6); }

 protected:
  using CFlashParser::CFlashParser;
};

// kFlashProp200A shares its byte with kFlashProp2016, and gives way while that is shown.
void OfferOutputsUnless2016(const CFlashParser& mode, uint32_t id, PropertyDesc& desc);

// The wireless outputs are offered only while their bit of one byte is set.
template <int Bit>
void OfferOutputsIfBit(const CFlashParser& mode, uint32_t id, PropertyDesc& desc) {
  constexpr int kWirelessOffersPosition = 15;
  if (BitOf(mode.ReadByte(kWirelessOffersPosition), Bit)) OfferOutputs(mode, id, desc);
}

}  // namespace qvk::flash
