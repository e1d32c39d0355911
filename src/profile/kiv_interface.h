#pragma once

#include "profile/blocks/block_trace.h"
#include "profile/items/item_store.h"
#include "profile/kiv_file.h"
#include "stream/stream.h"

namespace qvk {

// The items of a colour profile as properties: what all versions share.
class CKivInterface : public BlockTrace {
 public:
  explicit CKivInterface(ItemStore& items) : items_(items) {}

  virtual Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size);
  virtual Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out);
  virtual Status SetPropertyData(uint32_t id, uint32_t param, ByteView in);

  // Appends the payload's items up to the first bad record, and gives the bytes that they took.
  // The items go on referring to the payload.
  virtual size_t Load(MutableBytes payload, uint32_t order);
  virtual Status Write(CQvkStream& /*stream*/) { return kErrNotSupported; }
  void SetVersion(uint16_t version) { version_ = version; }

 protected:
  virtual Status BuildCameraData(MutableBytes out);
  virtual Status BuildTransferData(MutableBytes out);

  virtual bool IsItemWritten(uint32_t /*id*/) const { return true; }
  uint64_t GetSerializedSize() const;
  void Serialize(Bytes& out, uint32_t order) const;

  ItemStore& items_;
  // Only a set of kPropCameraModelId changes it, whatever a file's kItemModelId says.
  uint32_t cameraModelId_ = 0;
  uint16_t version_ = kVersion1;

 private:
  Status GetBaseCode(MutableBytes out) const;
  Status SetBaseCode(uint32_t itemId, ByteView in);
  Status SetText(uint32_t itemId, ByteView in);
};

}  // namespace qvk
