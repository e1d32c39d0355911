// An external unit, firing by itself.
#pragma once

#include "flash/modes/flash_parser.h"
#include "flash/modes/value_lists.h"

namespace qvk::flash {

class FExternal01AMTR final : public CFlashParser {
 public:
  explicit FExternal01AMTR(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  int LevelStep() const override { return BitOf(ValueByte(kFlashPropLevelStep), 6); }
  bool HasMode6() const override { return BitOf(ReadByte(21), 0); }
};

class FExternal02Manual final : public CFlashParser {
 public:
  explicit FExternal02Manual(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  int LevelStep() const override { return 0; }
  int OutputStep() const override { return BitOf(ReadByte(10), 6); }
  bool HasMode6() const override { return BitOf(ReadByte(19), 0); }
};

class FExternal03Multi final : public CFlashParser {
 public:
  explicit FExternal03Multi(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  int LevelStep() const override { return 0; }
  int OutputStep() const override { return BitOf(ReadByte(10), 3); }
  bool HasMode6() const override { return BitOf(ReadByte(25), 0); }
};

}  // namespace qvk::flash
