// Two kinds of external unit with layouts of their own. Ardisk units have no kFlashProp2010, and
// the changes for a Bremix unit always carry its kFlashProp2012.
#pragma once

#include "flash/modes/flash_parser.h"
#include "flash/modes/value_lists.h"

namespace qvk::flash {

// Ardisk in automatic mode. The unit lacks kFlashProp2010, and the overrides agree on that: index
// 0, no codes, an empty description and a data value of 0.
class FExternal11AMTRArdisk final : public CFlashParser {
 public:
  explicit FExternal11AMTRArdisk(FlashRecord& record);

  int GetIndex2010() const override { return 0; }
  MaskedCodes Codes2010() const override { return {}; }
  void MakeList2010(PropertyDesc& desc, int) const override { desc = {}; }
  // Bit 6 of the byte at position 11, found through the layout's row for kFlashPropLevelStep.
  int LevelStep() const override { return BitOf(ValueByte(kFlashPropLevelStep), 6); }
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const override;
};

// Ardisk in manual mode, which has outputs in place of levels.
class FExternal12ManualArdisk final : public CFlashParser {
 public:
  explicit FExternal12ManualArdisk(FlashRecord& record);

  int LevelStep() const override { return 0; }
  // The same bit that gives the level step in automatic mode. The manual layout has no row for
  // kFlashPropLevelStep, so the position is named directly.
  int OutputStep() const override { return BitOf(ReadByte(11), 6); }
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const override;
  Status GetPropertyDesc(uint32_t id, PropertyDesc& desc) const override;
};

// Bremix in automatic mode. SetPropertyData is overridden so that a successful write also fills in
// the kFlashProp2012 field.
class FExternal13AMTRBremix final : public CFlashParser {
 public:
  explicit FExternal13AMTRBremix(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  void MakeList2010(PropertyDesc& desc, int mask) const override;
  int LevelStep() const override { return BitOf(ValueByte(kFlashPropLevelStep), 6); }
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;
};

// Bremix in manual mode, with the same rule for writes as the automatic class but a step for
// outputs, not levels.
class FExternal14ManualBremix final : public CFlashParser {
 public:
  explicit FExternal14ManualBremix(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  void MakeList2010(PropertyDesc& desc, int mask) const override;
  int LevelStep() const override { return 0; }
  int OutputStep() const override { return BitOf(ReadByte(11), 6); }
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;
};

}  // namespace qvk::flash
