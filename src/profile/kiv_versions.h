#pragma once

#include "profile/kiv_interface.h"

namespace qvk {

// Adds the checksum, the write-back, the model change and the properties with defaults.
class CKivInterfaceVer2 : public CKivInterface {
 public:
  CKivInterfaceVer2(ItemStore& items, uint16_t version) : CKivInterface(items) {
    SetVersion(version);
  }

  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;
  size_t Load(MutableBytes payload, uint32_t order) override;
  Status Write(CQvkStream& stream) override;

 protected:
  bool IsItemWritten(uint32_t id) const override;
  virtual uint16_t WrittenVersion() const { return kVersion2Written; }
  virtual Status ChangeModel(ByteView in);
  virtual void InitDefaults();

 private:
  enum class CheckState { kSound, kCutShort, kMismatch };

  bool EnsureModelItems(uint32_t cameraModelId);
  Status MakeCustomData();
  Status GetWords(MutableBytes out) const;
  Status SetWords(uint32_t secondItemFlag, ByteView in);
  bool DefaultsToOne(uint32_t id) const;

  CheckState checkState_ = CheckState::kSound;
};

// Writes more items, keeps its version word, and computes with the version-3 maker.
class CKivInterfaceVer3 final : public CKivInterfaceVer2 {
 public:
  using CKivInterfaceVer2::CKivInterfaceVer2;

 protected:
  bool IsItemWritten(uint32_t id) const override;
  uint16_t WrittenVersion() const override { return version_; }
  Status ChangeModel(ByteView in) override;
  void InitDefaults() override;
  Status BuildCameraData(MutableBytes out) override;
  Status BuildTransferData(MutableBytes out) override;
};

}  // namespace qvk
