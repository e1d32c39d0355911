/*
 * Routes property calls on flash settings to one of two sources. Once Parse has set file_, sizes,
 * data and writes go to that record file. Otherwise kFlashPropRecord takes in the camera's record,
 * its properties are read and changed through a mode object, and reading kFlashPropRecord back
 * gives the changes, stamped with a request code. CreateNew comes first on this second path,
 * because the model it stores decides the record type, the mode object and the form of the request
 * byte.
 */
#include "flash/flash_document.h"

#include <algorithm>
#include <array>
#include <utility>

#include "flash/flash_models.h"
#include "flash/modes/factory.h"
#include "parsers/property_value.h"
#include "qvklxp/flash_properties.h"

namespace qvk {

using namespace flash;

namespace {

// SetModeProperty reads the present value into an array of this size, so it refuses a longer input
// before using the array.
constexpr size_t kLongestValue = 4;

// Cameras of two categories are sent another code for this request when their unit is built in.
constexpr uint32_t kUnitDependentRequest = 5;
constexpr uint32_t kRequestForBuiltinUnit = 2;

// What a new-type document answers from until the host hands in a record; the bytes after these
// five are zero.
constexpr std::array<uint8_t, kFlashRecordSizeNewType> kBlankNewType = {
    0x00, 0x00, 0xFF, kNoWirelessCode, kDisabledFlag};
constexpr std::array<uint8_t, kFlashRecordSizeOldType1> kBlankOldType1 = {};
constexpr std::array<uint8_t, kFlashRecordSizeOldType23> kBlankOldType23 = {};

}  // namespace

Status CQvkFileParserFlash::CreateNew(uint32_t cameraModelId) {
  cameraModelId_ = cameraModelId;
  switch (GetOldTypeClass(cameraModelId)) {
    case OldTypeClass::kNewType:
      record_.Assign(kBlankNewType);
      // Assign carries only the first four bytes into the changes and the flags are the fifth, so
      // the changes need this flag written separately.
      record_.WriteByte(kCommonFlagsPosition, kDisabledFlag);
      break;
    case OldTypeClass::kOld1:
      record_.Assign(kBlankOldType1);
      break;
    case OldTypeClass::kOld2:
    case OldTypeClass::kOld3:
      record_.Assign(kBlankOldType23);
      break;
  }
  return kErrNone;
}

Status CQvkFileParserFlash::Parse(CQvkStream& stream) {
  // Kept for Reflect, which saves into the same stream.
  stream_ = Hold(stream);
  file_ = std::make_unique<CFlashFileParser>(writable_);
  return file_->Load(stream);
}

Status CQvkFileParserFlash::Reflect() { return file_ ? file_->Save(*stream_) : kErrNone; }

Status CQvkFileParserFlash::GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType,
                                            uint32_t& size) {
  if (file_) return file_->GetPropertySize(id, dataType, size);
  switch (id) {
    case kFlashProp2001:
    case kFlashPropExternalUnit:
      return ReportSize(dataType, size, kDataTypeUInt8, sizeof(uint8_t));
    case kFlashPropRecord:
      return ReportSize(dataType, size, kDataTypeByteBlock, record_.Size());
    case kFlashPropWirelessRecord:
      return ReportSize(dataType, size, kDataTypeByteBlock, kFlashWirelessRecordSize);
    default:
      const auto mode = CreateFlashParser(record_, cameraModelId_);
      return mode ? mode->GetPropertySize(id, param, dataType, size) : kErrNone;
  }
}

Status CQvkFileParserFlash::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) {
  if (file_) return file_->GetPropertyData(id, out);
  switch (id) {
    case kFlashProp2001:
      return CopyOutByte(BitOf(record_.ReadByte(kRequestPosition), 0), out);
    case kFlashPropRecord:
    case kFlashPropWirelessRecord:
      return ServesRecordAs(id) ? GetRecord(param, out) : kErrNotSupported;
    default:
      const auto mode = CreateFlashParser(record_, cameraModelId_);
      if (!mode) return kErrNone;
      return out.empty() ? kErrInvalidParameter : mode->GetPropertyData(id, param, out);
  }
}

Status CQvkFileParserFlash::GetPropertyDesc(uint32_t id, PropertyDesc& desc) {
  if (file_) return kErrNotSupported;
  if (id == kFlashProp2001 || id == kFlashPropRecord) return kErrNone;
  const auto mode = CreateFlashParser(record_, cameraModelId_);
  const Status status = mode ? mode->GetPropertyDesc(id, desc) : kErrNone;
  // The mode has filled desc by now, so it is blanked afterwards; the status stays the mode's.
  if (id == kFlashProp2034 && HidesDescOf2034(cameraModelId_)) desc = {};
  return status;
}

Status CQvkFileParserFlash::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  if (file_) return file_->SetPropertyData(id, in);
  if (id != kFlashPropRecord && id != kFlashPropWirelessRecord) {
    return SetModeProperty(id, param, in);
  }
  return ServesRecordAs(id) ? SetRecord(in) : kErrNotSupported;
}

// kFlashPropWirelessRecord is a second way to the same record, open only to kOld1 cameras.
bool CQvkFileParserFlash::ServesRecordAs(uint32_t id) const {
  return id == kFlashPropRecord || GetOldTypeClass(cameraModelId_) == OldTypeClass::kOld1;
}

// Turns the host's request code into the byte for the camera. Types kOld1 and kOld2 take the code
// as it is, the others (code - 1) * 2, so 5 becomes 8. On a new-type kTolvane camera with its
// built-in unit, 5 is first swapped for 2, which then gives 2.
uint32_t CQvkFileParserFlash::RequestByte(uint32_t requestCode) {
  const Category category = FlashCategory(cameraModelId_);
  if (requestCode == kUnitDependentRequest &&
      (category == Category::kTolvane || category == Category::kOldTwoStops)) {
    const auto mode = CreateFlashParser(record_, cameraModelId_);
    if (mode && mode->IsBuiltin()) requestCode = kRequestForBuiltinUnit;
  }
  const OldTypeClass type = GetOldTypeClass(cameraModelId_);
  const bool plain = type == OldTypeClass::kOld1 || type == OldTypeClass::kOld2;
  return plain ? requestCode : (requestCode - 1) * 2;
}

// The request byte goes into the changes only, so the record's own byte, which kFlashProp2001
// reads, stays as it was. A buffer shorter than the record limits the copy to its own size.
Status CQvkFileParserFlash::GetRecord(uint32_t requestCode, MutableBytes out) {
  record_.WriteByte(kRequestPosition, static_cast<uint8_t>(RequestByte(requestCode)));
  return CopyOutBytes(record_.Changes().first(std::min(record_.Size(), out.size())), out);
}

Status CQvkFileParserFlash::SetRecord(ByteView in) {
  // Prepared aside, so that the old record and its changes outlast a failed allocation.
  FlashRecord fresh;
  fresh.Assign(in);
  Status status = kErrInvalidParameter;
  if (const auto mode = CreateFlashParser(fresh, cameraModelId_)) {
    // The changes always tell the camera which unit they are for.
    const uint8_t external = mode->ValueOf(kFlashPropExternalUnit);
    mode->SetPropertyData(kFlashPropExternalUnit, 0, {&external, 1});
    status = kErrNone;
  }
  // Reached with or without a mode, so a record that no mode fits still replaces the old one while
  // the caller gets kErrInvalidParameter.
  record_ = std::move(fresh);
  return status;
}

// Writes only a value that differs from the present one; an equal value leaves the changes alone
// and returns the status of the read. The size check has to come before the scratch array is cut
// to in.size().
Status CQvkFileParserFlash::SetModeProperty(uint32_t id, uint32_t param, ByteView in) {
  const auto mode = CreateFlashParser(record_, cameraModelId_);
  if (!mode) return kErrNone;
  if (in.size() > kLongestValue || !mode->Accepts(id, in)) return kErrInvalidParameter;
  std::array<uint8_t, kLongestValue> scratch{};
  const MutableBytes current = MutableBytes(scratch).first(in.size());
  const Status status = mode->GetPropertyData(id, param, current);
  return std::ranges::equal(in, current) ? status : mode->SetPropertyData(id, param, in);
}

}  // namespace qvk
