// Items as files and blocks carry them: u16 id, u16 type, u32 size, then the data.
#pragma once

#include <optional>

#include "parsers/byte_reader.h"
#include "parsers/byte_writer.h"
#include "profile/items/item_types.h"

namespace qvk {

inline constexpr size_t kRecordHeaderSize = 8;

struct KivItemRecord {
  uint16_t id;
  uint16_t type;
  ByteView data;
};

inline void WriteRecordHeader(ByteWriter& out, uint32_t id, uint16_t type, size_t size) {
  out.U16(static_cast<uint16_t>(id));
  out.U16(type);
  out.U32(static_cast<uint32_t>(size));
}

class RecordReader {
 public:
  RecordReader(ByteView bytes, uint32_t order) : bytes_(bytes), order_(order) {}

  // Nothing at the end, at a record of a bad type, and at one that overruns the bytes.
  std::optional<KivItemRecord> Next() {
    ByteReader in(bytes_.subspan(offset_), order_);
    if (in.AtEnd()) return std::nullopt;
    const auto id = in.U16();
    const auto type = in.U16();
    const auto size = in.U32();
    const bool hasHeader = id && type && size;
    if (hasHeader && !IsItemType(*type)) return std::nullopt;
    const auto data = hasHeader ? in.Take(*size) : std::nullopt;
    overran_ = !data;
    if (overran_) return std::nullopt;
    offset_ += kRecordHeaderSize + data->size();
    return KivItemRecord{*id, *type, *data};
  }

  // The end of the last record that Next gave.
  size_t Offset() const { return offset_; }
  bool Overran() const { return overran_; }

 private:
  ByteView bytes_;
  uint32_t order_;
  size_t offset_ = 0;
  bool overran_ = false;
};

}  // namespace qvk
