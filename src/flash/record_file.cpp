#include "flash/record_file.h"

#include <algorithm>
#include <utility>

#include "parsers/byte_reader.h"
#include "parsers/byte_writer.h"
#include "parsers/property_value.h"
#include "qvklxp/flash_properties.h"
#include "stream/document_io.h"

namespace qvk::flash {
namespace {

constexpr uint32_t kFlashRecordFileVersion = 1;
constexpr uint32_t kFileHeaderSize = 12;    // version, count, reserved
constexpr uint32_t kRecordHeaderSize = 12;  // id, type, size

// clang-format off
constexpr struct {
  uint32_t firstId;
  uint32_t lastId;
  RecordType stored;
} kRecordTypes[] = {
    {kFlashPropMode, kFlashPropMode,         {kDataTypeUInt8,  1}},
    {kFlashProp2005, kFlashProp200E,         {kDataTypeUInt8,  1}},
    {kFlashProp2010, kFlashPropExternalUnit, {kDataTypeUInt8,  1}},
    {kFlashProp201F, kFlashProp201F,         {kDataTypeString, 32}},
    {kFlashProp2024, kFlashProp2024,         {kDataTypeUInt16, 2}},
    {kFlashProp2026, kFlashProp2030,         {kDataTypeUInt8,  1}},
    {kFlashProp2031, kFlashProp2031,         {kDataTypeUInt16, 2}},
    {kFlashProp2032, kFlashPropUnitKind,     {kDataTypeUInt8,  1}},
};
// clang-format on

std::optional<FlashFileRecord> ReadRecord(ByteReader& in) {
  const auto id = in.U32();
  const auto type = in.U32();
  const auto size = in.U32();
  if (!id || !type || !size) return std::nullopt;
  const auto data = in.Take(*size);
  FlashFileRecord record;
  if (!data || !record.Reset(*id, *type)) return std::nullopt;
  record.SetData(*data);
  return record;
}

bool ReadsZeroWhenAbsent(uint32_t id) { return id == kFlashProp2010 || id == kFlashProp2032; }

}  // namespace

std::optional<RecordType> GetFlashRecordType(uint32_t id) {
  for (const auto& row : kRecordTypes) {
    if (id >= row.firstId && id <= row.lastId) return row.stored;
  }
  return std::nullopt;
}

bool FlashFileRecord::Reset(uint32_t newId, uint32_t newType) {
  if (newType != kDataTypeString && newType != kDataTypeUInt8 && newType != kDataTypeUInt16) {
    return false;
  }
  *this = {newId, newType, {}};
  return true;
}

FlashFileRecord* CFlashFileParser::FindRecord(uint32_t id) {
  const auto found = std::ranges::find(records_, id, &FlashFileRecord::id);
  return found == records_.end() ? nullptr : &*found;
}

Status CFlashFileParser::Load(CQvkStream& stream) {
  uint32_t length = 0;
  if (const Status status = QueryLength(stream, length)) return status;
  if (length <= kFileHeaderSize) return writable_ ? kErrNone : kErrUnknownFormat;
  Bytes file;
  if (const Status status = ReadExactly(stream, length, file)) return status;
  return Decode(file);
}

Status CFlashFileParser::Decode(ByteView file) {
  ByteReader in(file, kOrderBigEndian);
  const auto version = in.U32();
  const auto count = in.U32();
  const auto reserved = in.U32();
  if (version != kFlashRecordFileVersion || !count || !reserved) return kErrUnknownFormat;
  // The count is only a claim, so no room is made for it in advance.
  while (records_.size() < *count) {
    std::optional<FlashFileRecord> record = ReadRecord(in);
    if (!record) return kErrUnknownFormat;
    records_.push_back(std::move(*record));
  }
  return kErrNone;
}

Status CFlashFileParser::Save(CQvkStream& stream) const {
  if (records_.empty()) return kErrWrongState;
  size_t total = kFileHeaderSize;
  for (const FlashFileRecord& record : records_) total += kRecordHeaderSize + record.data.size();
  Bytes file;
  file.reserve(total);
  ByteWriter out(file, kOrderBigEndian);
  out.U32(kFlashRecordFileVersion);
  out.U32(static_cast<uint32_t>(records_.size()));
  out.PadTo(kFileHeaderSize);
  for (const FlashFileRecord& record : records_) {
    out.U32(record.id);
    out.U32(record.type);
    out.U32(static_cast<uint32_t>(record.data.size()));
    out.Put(record.data);
  }
  return WriteDocument(stream, file);
}

Status CFlashFileParser::GetPropertySize(uint32_t id, uint32_t& dataType, uint32_t& size) {
  const std::optional<RecordType> usual = GetFlashRecordType(id);
  if (!usual) return kErrPropertyUnavailable;
  const FlashFileRecord* record = FindRecord(id);
  return record ? ReportSize(dataType, size, record->type, record->data.size())
                : ReportSize(dataType, size, usual->type, usual->size);
}

Status CFlashFileParser::GetPropertyData(uint32_t id, MutableBytes out) {
  const std::optional<RecordType> usual = GetFlashRecordType(id);
  if (!usual) return kErrPropertyUnavailable;
  if (out.size() != usual->size) return kErrInvalidParameter;
  const FlashFileRecord* record = FindRecord(id);
  if (!record && ReadsZeroWhenAbsent(id)) return CopyOutNumber(uint8_t{0}, out);
  if (!record || record->data.size() != out.size()) return kErrRecordMismatch;
  return CopyOutBytes(record->data, out);
}

Status CFlashFileParser::SetPropertyData(uint32_t id, ByteView in) {
  const std::optional<RecordType> usual = GetFlashRecordType(id);
  if (!usual) return kErrPropertyUnavailable;
  if (in.size() < usual->size) return kErrInvalidParameter;
  if (FlashFileRecord* record = FindRecord(id)) {
    record->SetData(in);
  } else {
    records_.push_back({id, usual->type, Bytes(in.begin(), in.end())});
  }
  return kErrNone;
}

}  // namespace qvk::flash
