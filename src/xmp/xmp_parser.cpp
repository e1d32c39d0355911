#include "xmp/xmp_parser.h"

#include <algorithm>

#include "parsers/property_value.h"
#include "stream/document_io.h"
#include "stream/memory_stream.h"
#include "xmp/packet_reader.h"
#include "xmp/packet_writer.h"
#include "xmp/value_rules.h"

namespace qvk {

Status CQvkFileParserXMP::Parse(CQvkStream& stream) {
  stream_ = Hold(stream);
  Bytes packet;
  if (const Status status = ReadDocument(stream, packet)) return status;
  if (!packet.empty()) ReadXmpPacket(AsText(packet), /*textGiven=*/false, rows_);
  return kErrNone;
}

Status CQvkFileParserXMP::Reflect() {
  if (!stream_) return kErrFileNotFound;
  size_t oldLength = 0;
  if (const Status status = MeasureOldText(oldLength)) return status;
  std::string packet = WriteXmpPacket(rows_);
  // Streams cannot be shortened, so blank out what is left of a longer, older packet.
  if (packet.size() < oldLength) packet.resize(oldLength, ' ');
  longestWrite_ = std::max(longestWrite_, packet.size());
  return WriteDocument(*stream_, AsBytes(packet));
}

Status CQvkFileParserXMP::MeasureOldText(size_t& length) {
  if (stream_->GetObjectType() == kObjectTypeMemoryStream) {
    length = TextUpToNul(static_cast<CQvkMemoryStream&>(*stream_).GetBuffer()).size();
    return kErrNone;
  }
  uint32_t streamLength = 0;
  if (const Status status = QueryLength(*stream_, streamLength)) return status;
  // A stream that has no length opened empty, so it holds only what was written to it since.
  length = stream_->KnowsLength() ? streamLength : longestWrite_;
  return kErrNone;
}

const std::string* CQvkFileParserXMP::FindText(uint32_t id) {
  if (id == kXmpPropPacket) return &packetText_;
  const XmpPropertyRow* const row = rows_.FindById(id);
  return row ? &row->value : nullptr;
}

Status CQvkFileParserXMP::GetPropertySize(uint32_t id, uint32_t, uint32_t& dataType,
                                          uint32_t& size) {
  dataType = size = 0;
  if (id == kXmpPropPacket) {
    packetStatus_ = Guarded([&] { return SerializeXmpPacket(rows_, packetText_); });
    if (packetStatus_ != kErrNone) return packetStatus_;
  }
  const std::string* const text = FindText(id);
  return text ? ReportSize(dataType, size, kDataTypeString, text->size() + 1) : kErrNone;
}

Status CQvkFileParserXMP::GetPropertyData(uint32_t id, uint32_t, MutableBytes out) {
  if (id == kXmpPropPacket && packetStatus_ != kErrNone) return packetStatus_;
  const std::string* const text = FindText(id);
  if (!text) return kErrNone;
  return CopyOutText(*text, out) == kErrNone ? kErrNone : kErrBadDataSize;
}

Status CQvkFileParserXMP::SetPropertyData(uint32_t id, uint32_t, ByteView in) {
  if (id == kXmpPropPacket) {
    ParseXmpText(AsText(in), rows_);
    return kErrNone;
  }
  XmpPropertyRow* const row = rows_.FindById(id);
  if (!row) return kErrNotSupported;
  std::optional<std::string> value = CheckedValue(row->valueKind, TextUpToNul(in));
  if (!value) return kErrBuildFailed;
  row->value = std::move(*value);
  return kErrNone;
}

}  // namespace qvk
