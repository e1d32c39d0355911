/*
 * Loads an XMP packet from a stream into rows of text, serves the rows as properties and writes
 * them back to that stream. Parse keeps the stream that Reflect later needs. The whole packet is a
 * property as well: its size call builds the text from the rows and stores it, and its data call
 * only copies what was stored. After a change to the rows, the size must therefore be asked again
 * before the data.
 */
#include "xmp/xmp_parser.h"

#include <algorithm>

#include "parsers/property_value.h"
#include "stream/document_io.h"
#include "stream/memory_stream.h"
#include "xmp/packet_reader.h"
#include "xmp/packet_writer.h"
#include "xmp/value_rules.h"
#include "xmp/xml/encoding.h"

namespace qvk {

Status CQvkFileParserXMP::Parse(CQvkStream& stream) {
  stream_ = Hold(stream);
  Bytes packet;
  if (const Status status = ReadDocument(stream, packet)) return status;
  // It would open empty, and a write-back would destroy it.
  if (IsUtf16(AsText(packet))) return kErrUnknownFormat;
  // Empty content is no error and leaves the rows as they are.
  if (!packet.empty()) ReadXmpPacket(AsText(packet), /*textGiven=*/false, rows_);
  return kErrNone;
}

Status CQvkFileParserXMP::Reflect() {
  if (!stream_) return kErrFileNotFound;
  std::string packet = WriteXmpPacket(rows_);
  if (const Status status = CoverOldContent(packet)) return status;
  // Taken after the padding and before the write, so a write that fails partway counts too. After
  // 900 bytes, a packet of 700 is padded to 900 on a stream without a length.
  longestWrite_ = std::max(longestWrite_, packet.size());
  return WriteDocument(*stream_, AsBytes(packet));
}

// Streams cannot be shortened, so what is left of a longer, older content is overwritten.
Status CQvkFileParserXMP::CoverOldContent(std::string& packet) {
  const auto padTo = [&](size_t length, char filler) {
    if (packet.size() < length) packet.resize(length, filler);
  };
  // With a buffer of 100 bytes, an old text of 60 and a new one of 50, 10 blanks and then 40 NULs
  // are added.
  if (stream_->GetObjectType() == kObjectTypeMemoryStream) {
    const ByteView buffer = static_cast<CQvkMemoryStream&>(*stream_).GetBuffer();
    padTo(TextUpToNul(buffer).size(), ' ');
    padTo(buffer.size(), '\0');
    return kErrNone;
  }
  uint32_t length = 0;
  if (const Status status = QueryLength(*stream_, length)) return status;
  // A stream that has no length opened empty, so it holds only what was written to it since.
  padTo(stream_->KnowsLength() ? length : longestWrite_, ' ');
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
  // The 1 is for the closing NUL: "abc" reports 4. An unknown id succeeds with type and size 0.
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
  // Unlike the two getters, which accept an unknown id, a set refuses it.
  if (!row) return kErrNotSupported;
  std::optional<std::string> value = CheckedValue(row->valueKind, TextUpToNul(in));
  // The row changes only once the value has passed, so a refused one leaves the old text.
  if (!value) return kErrBuildFailed;
  row->value = std::move(*value);
  return kErrNone;
}

}  // namespace qvk
