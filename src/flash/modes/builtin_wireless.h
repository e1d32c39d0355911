// A camera's built-in unit as the wireless master of others. These classes check a value
// themselves before they write it.
#pragma once

#include "flash/modes/flash_parser.h"

namespace qvk::flash {

class FBuiltin04AMTRWireless : public CFlashParser {
 public:
  explicit FBuiltin04AMTRWireless(FlashRecord& record);

  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 protected:
  using CFlashParser::CFlashParser;
};

class FBuiltin05ManualWireless : public CFlashParser {
 public:
  explicit FBuiltin05ManualWireless(FlashRecord& record);

  int LevelStep() const override { return 0; }
  int OutputStep() const override { return BitOf(ReadByte(11), 7); }
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 protected:
  using CFlashParser::CFlashParser;
};

class FBuiltin07AMTRTolvane final : public FBuiltin04AMTRWireless {
 public:
  explicit FBuiltin07AMTRTolvane(FlashRecord& record);

  int LevelStep() const override { return BitOf(ValueByte(kFlashPropLevelStep), 6); }
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;
};

class FBuiltin08ManualTolvane final : public FBuiltin05ManualWireless {
 public:
  explicit FBuiltin08ManualTolvane(FlashRecord& record);

  int OutputStep() const override { return BitOf(ReadByte(11), 6); }
};

}  // namespace qvk::flash
