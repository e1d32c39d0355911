#pragma once

#include "flash/modes/flash_parser.h"
#include "flash/modes/value_lists.h"

namespace qvk::flash {

// An external unit that fires groups by radio. It has five sections, each with a code and with one
// value byte that holds a level or an output.
class FExternal10GroupWlRadio final : public CFlashParser {
 public:
  explicit FExternal10GroupWlRadio(FlashRecord& record);

  MaskedCodes Codes2010() const override { return kExternalCodes2010; }
  int LevelStep() const override { return BitOf(ValueByte(kFlashPropLevelStep), 6); }
  int OutputStep() const override { return BitOf(ReadByte(13), 7); }
};

}  // namespace qvk::flash
