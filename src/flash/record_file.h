// The STB file: a big-endian list of typed values, each under its property id.
#pragma once

#include <optional>
#include <vector>

#include "stream/stream.h"

namespace qvk::flash {

struct RecordType {
  uint32_t type;
  uint32_t size;
};

// How a property is stored; nothing for one that files do not serve.
std::optional<RecordType> GetFlashRecordType(uint32_t id);

struct FlashFileRecord {
  static constexpr uint32_t kNoId = 0xFFFF;

  // False, and no change, for a type that files cannot hold.
  bool Reset(uint32_t newId, uint32_t newType);
  void SetData(ByteView bytes) { data.assign(bytes.begin(), bytes.end()); }

  uint32_t id = kNoId;
  uint32_t type = 0;
  Bytes data;  // as the host gave it, whatever the type
};

class CFlashFileParser {
 public:
  explicit CFlashFileParser(bool writable) : writable_(writable) {}
  virtual ~CFlashFileParser() = default;

  // The first record with the id, or null.
  virtual FlashFileRecord* FindRecord(uint32_t id);

  // Reads from the stream's position.
  Status Load(CQvkStream& stream);
  Status Save(CQvkStream& stream) const;

  Status GetPropertySize(uint32_t id, uint32_t& dataType, uint32_t& size);
  Status GetPropertyData(uint32_t id, MutableBytes out);
  Status SetPropertyData(uint32_t id, ByteView in);

 private:
  Status Decode(ByteView file);

  bool writable_;
  // In the file's order, then in that of their making. Unknown and repeated ids are kept.
  std::vector<FlashFileRecord> records_;
};

}  // namespace qvk::flash
