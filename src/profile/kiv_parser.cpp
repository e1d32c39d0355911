#include "profile/kiv_parser.h"

#include "parsers/property_value.h"
#include "profile/kiv_versions.h"
#include "profile/model_sets.h"
#include "profile/scrambler.h"
#include "qvklxp/properties.h"
#include "stream/document_io.h"

namespace qvk {
namespace {

std::unique_ptr<CKivInterface> MakeInterface(ItemStore& items, uint16_t version) {
  switch (version & kVersionMajorMask) {
    case kVersion2:
      return std::make_unique<CKivInterfaceVer2>(items, version);
    case kVersion3:
    case kVersion4:
      return std::make_unique<CKivInterfaceVer3>(items, version);
    default:
      return nullptr;
  }
}

}  // namespace

Status CQvkFileParserKIV::CreateNew(uint32_t cameraModelId) {
  if (IsIn(KivRefusedModels, cameraModelId)) return kErrUnknownFormat;
  iface_ = MakeInterface(items_, kVersion2Written);
  iface_->SetPropertyData(kPropCameraModelId, 0, BytesOf(cameraModelId));
  return kErrNone;
}

Status CQvkFileParserKIV::Parse(CQvkStream& stream) {
  stream_ = Hold(stream);
  if (const Status status = ReadDocument(stream, file_)) return status;
  if (!file_.empty()) return LoadFile();
  StartEmptyFile();
  return kErrNone;
}

void CQvkFileParserKIV::StartEmptyFile() {
  const bool isVersion3 = (version_ & kVersionMajorMask) == kVersion3;
  iface_ = MakeInterface(items_, isVersion3 ? version_ : kVersion2Written);
  // A stream without a length only counts as empty, and may hold a profile. The write may fail,
  // since a document on a read-only stream is of use all the same.
  if (stream_->KnowsLength()) Reflect();
}

Status CQvkFileParserKIV::LoadFile() {
  const std::optional<KivFileHeader> header = ReadKivFileHeader(file_);
  if (!header) return kErrUnknownFormat;
  version_ = header->version;
  iface_ = MakeInterface(items_, version_);
  if (!iface_) return kErrUnknownFormat;
  const MutableBytes payload = MutableBytes(file_).subspan(kKivHeaderSize, header->payloadSize);
  DescrambleBuffer(payload, kKivHeaderSize);
  iface_->Load(payload, kOrderBigEndian);
  return kErrNone;
}

Status CQvkFileParserKIV::Reflect() {
  if (!stream_) return kErrFileNotFound;
  return iface_ ? iface_->Write(*stream_) : kErrNoContent;
}

Status CQvkFileParserKIV::GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType,
                                          uint32_t& size) {
  dataType = size = 0;
  if (id == kPropFileVersion) return ReportSize(dataType, size, kDataTypeUInt16, sizeof version_);
  return iface_ ? iface_->GetPropertySize(id, param, dataType, size) : kErrPropertyUnavailable;
}

Status CQvkFileParserKIV::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) {
  if (id == kPropFileVersion && out.size() >= sizeof version_) return CopyOutNumber(version_, out);
  if (!iface_) return kErrPropertyUnavailable;
  // Building a block changes items too.
  return items_.Atomically([&] { return iface_->GetPropertyData(id, param, out); });
}

Status CQvkFileParserKIV::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  if (const auto model = NumberIn<uint32_t>(in); model && !iface_) CreateNew(*model);
  if (id == kPropFileVersion && in.size() == sizeof version_) {
    return SetFileVersion(*NumberIn<uint16_t>(in));
  }
  if (!iface_) return kErrPropertyUnavailable;
  return items_.Atomically([&] { return iface_->SetPropertyData(id, param, in); });
}

Status CQvkFileParserKIV::SetFileVersion(uint16_t version) {
  version_ = version;
  if (iface_) iface_->SetVersion(version);
  return stream_ ? Reflect() : kErrNone;
}

}  // namespace qvk
