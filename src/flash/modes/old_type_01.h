#pragma once

#include "flash/modes/old_type.h"

namespace qvk::flash {

// The oldest cameras have two records, one for the settings and one for wireless control. They
// share a layout, in which many bytes have a meaning for each, and only their sizes tell them
// apart.
class FOldTypeVersion01 final : public FOldTypeVersion {
 public:
  FOldTypeVersion01(FlashRecord& record, uint32_t cameraModelId);

  bool disp(uint32_t id) const override;
  void set(uint32_t id) override;
  int index(uint32_t id) const override;
  int OutputStep() const override;
  bool IsBuiltin() const override { return false; }
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const override;
  Status GetPropertyDesc(uint32_t id, PropertyDesc& desc) const override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 private:
  // A record of another size is neither.
  bool IsSettingsRecord() const { return RecordSize() == kFlashRecordSizeOldType1; }
  bool IsWirelessRecord() const { return RecordSize() == kFlashWirelessRecordSize; }
  bool IsManual() const;
};

}  // namespace qvk::flash
