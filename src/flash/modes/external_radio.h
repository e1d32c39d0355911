// An external unit under radio control: the optical classes, with kFlashProp2024 added and most
// positions moved to make room for it.
#pragma once

#include "flash/modes/external_optical.h"

namespace qvk::flash {

class FExternal07AMTRWlRadio final : public FExternal04AMTRWlOptical {
 public:
  explicit FExternal07AMTRWlRadio(FlashRecord& record);
};

class FExternal08ManualWlRadio final : public FExternal05ManualWlOptical {
 public:
  explicit FExternal08ManualWlRadio(FlashRecord& record);
};

class FExternal09MultiWlRadio final : public FExternal06MultiWlOptical {
 public:
  explicit FExternal09MultiWlRadio(FlashRecord& record);
};

}  // namespace qvk::flash
