#pragma once

#include "flash/flash_models.h"
#include "flash/modes/flash_parser.h"
#include "flash/modes/storage_rules.h"

namespace qvk::flash {

// The 34-byte record of the older cameras: one layout for every unit and mode. Its positions count
// from the version number. Most of its lists are fixed or depend on the camera model.
class FOldTypeVersion : public CFlashParser {
 public:
  FOldTypeVersion(FlashRecord& record, uint32_t cameraModelId);

  bool disp(uint32_t id) const override;
  void set(uint32_t id) override;
  bool SetIndex2010(int listIndex) override;
  int LevelStep() const override;
  int OutputStep() const override;
  bool IsBuiltin() const override { return !ValueOf(kFlashPropExternalUnit); }
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) const override;
  Status GetPropertyDesc(uint32_t id, PropertyDesc& desc) const override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 protected:
  FOldTypeVersion(FlashRecord& record, const Layout& layout, int version, uint32_t cameraModelId)
      : CFlashParser(record, layout), version_(version), cameraModelId_(cameraModelId) {}

  void MakeOldOutputList(PropertyDesc& desc, int high, int low) const;

 private:
  OldTypeClass Type() const { return GetOldTypeClass(cameraModelId_); }
  bool IsEnabled() const { return ValueOf(kFlashPropEnable) == 1; }
  int ReadCode2010() const;
  Status WriteCode2010(int code);
  void Describe(uint32_t id, PropertyDesc& desc) const;
  void DescribeShown(uint32_t id, PropertyDesc& desc) const;
  void MakeOldList2010(PropertyDesc& desc) const;
  void MakeOldSignedList(PropertyDesc& desc) const;
  void MakeSignedList(PropertyDesc& desc, int stops) const;

  int version_;
  uint32_t cameraModelId_;
};

// Both old records keep these alike.
inline constexpr Storage kOldMode = {
    .read = ReadField<0, 2>, .write = WriteField<0, 3>, .largest = kLargestInField<0, 3>};

int ReadOldCode2005(const CFlashParser& mode, uint32_t id);
void WriteOldCode2005(CFlashParser& mode, uint32_t id, int code);
inline constexpr Storage kOldCode2005 = {ReadOldCode2005, WriteOldCode2005};

int ReadClearedBit4(const CFlashParser& mode, uint32_t id);
void WriteClearedBit4(CFlashParser& mode, uint32_t id, int value);
inline constexpr Storage kClearedBit4 = {ReadClearedBit4, WriteClearedBit4};

int ReadByteLessOne(const CFlashParser& mode, uint32_t id);
void WriteByteLessOne(CFlashParser& mode, uint32_t id, int value);
inline constexpr Storage kByteLessOne = {ReadByteLessOne, WriteByteLessOne};

}  // namespace qvk::flash
