// A camera's built-in unit, firing by itself.
#pragma once

#include "flash/modes/flash_parser.h"

namespace qvk::flash {

// The inherited constructors let a derived class supply a different layout; the public one uses
// the standard automatic layout.
class FBuiltin01AMTR : public CFlashParser {
 public:
  explicit FBuiltin01AMTR(FlashRecord& record);

 protected:
  using CFlashParser::CFlashParser;
};

// Manual mode. Descriptions and writes are overridden to respect which of two properties owns the
// shared value byte.
class FBuiltin02Manual final : public CFlashParser {
 public:
  explicit FBuiltin02Manual(FlashRecord& record);

  int LevelStep() const override { return 0; }
  // Position 10 also holds the level step in automatic mode; bit 7 is the one for outputs.
  int OutputStep() const override { return BitOf(ReadByte(10), 7); }
  Status GetPropertyDesc(uint32_t id, PropertyDesc& desc) const override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;
};

// Multi mode, with outputs and counts but no levels, hence the level step of 0.
class FBuiltin03Multi final : public CFlashParser {
 public:
  explicit FBuiltin03Multi(FlashRecord& record);

  int LevelStep() const override { return 0; }
  int OutputStep() const override { return BitOf(ReadByte(10), 7); }
};

class FBuiltin06AMTRNomalFiring final : public FBuiltin01AMTR {
 public:
  explicit FBuiltin06AMTRNomalFiring(FlashRecord& record);

  // Taken from bit 6 of the byte at position 10.
  int LevelStep() const override { return BitOf(ValueByte(kFlashPropLevelStep), 6); }
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const override;
};

}  // namespace qvk::flash
