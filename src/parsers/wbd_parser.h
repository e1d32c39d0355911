#pragma once

#include <array>
#include <string_view>

#include "parsers/data_block.h"
#include "parsers/file_parser.h"

namespace qvk {

struct WbdVersion {
  uint32_t version = 0;
  uint32_t cameraModelId = 0;
  uint32_t dataSize = 0;
  uint32_t extraSize = 0;  // zeros that the data has in front of the file's values
};

// A WBD file: a big-endian version word, which names the camera model, and that version's values.
// The newer versions add a name and can be written back.
class CQvkFileParserWBD final : public CQvkFileParser {
 public:
  Status Parse(CQvkStream& stream) override;
  Status Reflect() override;
  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 private:
  Status Decode(ByteView file);
  Status SetDataBlock(ByteView block);
  Status SetCameraModel(ByteView in);
  void StoreName(ByteView name);
  std::string_view Name() const { return TextUpToNul(name_); }
  size_t BlockSize() const { return kDataBlockHeaderSize + data_.size(); }

  WbdVersion row_;
  Bytes data_;  // always dataSize + extraSize bytes
  std::array<uint8_t, kDataBlockNameSize> name_{};
};

}  // namespace qvk
