#pragma once

#include "parsers/file_parser.h"

namespace qvk {

// A TCD file: a big-endian version word, which names the camera model, and that version's values.
class CQvkFileParserTCD final : public ReadOnlyFileParser {
 public:
  Status Parse(CQvkStream& stream) override;
  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;

 private:
  uint32_t cameraModelId_ = 0;
  Bytes data_;
};

}  // namespace qvk
