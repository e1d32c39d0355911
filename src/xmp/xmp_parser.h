#pragma once

#include <string>

#include "parsers/file_parser.h"
#include "xmp/rows.h"

namespace qvk {

// An XMP packet, as the text values of the properties in XmpPropertyTable.
class CQvkFileParserXMP final : public CQvkFileParser {
 public:
  Status CreateNew(uint32_t /*cameraModelId*/) override { return kErrNone; }
  Status Parse(CQvkStream& stream) override;
  Status Reflect() override;
  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 private:
  const std::string* FindText(uint32_t id);
  Status CoverOldContent(std::string& packet);

  XmpRows rows_;
  // What the last size call for kXmpPropPacket produced, and how it ended.
  std::string packetText_;
  Status packetStatus_ = kErrNone;
  size_t longestWrite_ = 0;
};

}  // namespace qvk
