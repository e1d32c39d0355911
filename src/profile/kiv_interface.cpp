#include "profile/kiv_interface.h"

#include <array>

#include "parsers/property_value.h"
#include "profile/blocks/block_builder.h"
#include "profile/blocks/block_importer.h"
#include "profile/blocks/block_layout.h"
#include "profile/items/camera_blob.h"
#include "profile/items/item_record.h"
#include "qvklxp/properties.h"

namespace qvk {
namespace {

constexpr uint32_t kItemIdMask = 0xFFFF;
constexpr size_t kTextSize = FindItemType(kItemText)->fixedSize;

bool IsRawItemProperty(uint32_t id) { return (id & ~kItemIdMask) == kPropRawItemBase; }

}  // namespace

Status CKivInterface::GetPropertySize(uint32_t id, uint32_t, uint32_t& dataType, uint32_t& size) {
  switch (id) {
    case kPropCameraModelId:
    case kPropItem1009:
      return ReportSize(dataType, size, kDataTypeUInt32, sizeof(uint32_t));
    case kPropCameraData:
      return ReportSize(dataType, size, kDataTypeByteBlock, CameraDataBlock(cameraModelId_).Size());
    case kPropTransferData:
      return ReportSize(dataType, size, kDataTypeByteBlock, TransferBlock(cameraModelId_).Size());
    case kPropItem1002Text:
      return items_.GetRawItemSize(kItemText, dataType, size);
    default:
      return items_.GetRawItemSize(id & kItemIdMask, dataType, size);
  }
}

Status CKivInterface::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) {
  if (IsRawItemProperty(id)) return items_.GetItemData(id & kItemIdMask, out);
  switch (id) {
    case kPropCameraModelId:
      if (out.size() != sizeof cameraModelId_) return kErrBadDataSize;
      return CopyOutNumber(cameraModelId_, out);
    case kPropCameraData:
      if (param == kParamCameraDataTemplate) return GetCameraDataTemplate(cameraModelId_, out);
      return BuildCameraData(out);
    case kPropTransferData:
      return BuildTransferData(out);
    case kPropItem1009:
      return GetBaseCode(out);
    case kPropItem1002Text:
      if (out.size() < kTextSize) return kErrPropertyUnavailable;
      return items_.GetItemData(kItemText, out);
    default:
      return kErrPropertyUnavailable;
  }
}

Status CKivInterface::SetPropertyData(uint32_t id, uint32_t, ByteView in) {
  if (IsRawItemProperty(id)) return items_.SetItemData(id & kItemIdMask, in);
  switch (id) {
    case kPropCameraData:
      return ImportCameraData(items_, cameraModelId_, in);
    case kPropCameraImport:
      return ImportCameraBlob(items_, in);
    case kPropItem1009:
    case kPropItem1009 | kSecondItemFlag:
      return SetBaseCode(kItemBaseCode | (id & kSecondItemFlag), in);
    case kPropItem1002Text:
    case kPropItem1002Text | kSecondItemFlag:
      return SetText(kItemText | (id & kSecondItemFlag), in);
    default:
      return kErrPropertyUnavailable;
  }
}

Status CKivInterface::GetBaseCode(MutableBytes out) const {
  if (out.size() != sizeof(uint32_t)) return kErrBadDataSize;
  uint16_t code = 0;
  if (const Status status = items_.GetItemData(kItemBaseCode, WritableBytesOf(code))) return status;
  return CopyOutNumber(uint32_t{code}, out);
}

Status CKivInterface::SetBaseCode(uint32_t itemId, ByteView in) {
  if (in.size() != sizeof(uint32_t)) return kErrBadDataSize;
  return items_.SetItemData(itemId, BytesOf(static_cast<uint16_t>(*NumberIn<uint32_t>(in))));
}

Status CKivInterface::SetText(uint32_t itemId, ByteView in) {
  std::array<char, kTextSize> text{};
  TextUpToNul(in).copy(text.data(), text.size());
  return items_.SetItemData(itemId, BytesOf(text));
}

Status CKivInterface::BuildCameraData(MutableBytes out) {
  CProfileMaker maker(items_);
  return BuildCameraBlock({.items = items_, .trace = *this, .maker = maker}, cameraModelId_, out);
}

Status CKivInterface::BuildTransferData(MutableBytes out) {
  CProfileMaker maker(items_);
  return BuildTransferBlock({.items = items_, .trace = *this, .maker = maker}, cameraModelId_, out);
}

size_t CKivInterface::Load(MutableBytes payload, uint32_t order) {
  RecordReader records(payload, order);
  while (const auto record = records.Next()) {
    const MutableBytes data = payload.first(records.Offset()).last(record->data.size());
    items_.Append(CKivItem(record->id, record->type, data, order));
  }
  return records.Offset();
}

uint64_t CKivInterface::GetSerializedSize() const {
  uint64_t size = 0;
  for (const CKivItem& item : items_) {
    if (IsItemWritten(item.Id())) size += kRecordHeaderSize + item.Data().size();
  }
  return size;
}

void CKivInterface::Serialize(Bytes& out, uint32_t order) const {
  for (const CKivItem& item : items_) {
    if (IsItemWritten(item.Id())) item.WriteItem(out, order);
  }
}

}  // namespace qvk
