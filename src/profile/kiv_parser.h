#pragma once

#include <memory>

#include "parsers/file_parser.h"
#include "profile/kiv_file.h"
#include "profile/kiv_interface.h"

namespace qvk {

// A colour profile. It owns the items and the version word, and leaves all other properties to the
// interface of the file's version.
class CQvkFileParserKIV final : public CQvkFileParser {
 public:
  // The version counts only for a document that starts empty.
  explicit CQvkFileParserKIV(uint16_t version = 0) : version_(version) {}

  Status CreateNew(uint32_t cameraModelId) override;
  Status Parse(CQvkStream& stream) override;
  Status Reflect() override;
  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 private:
  void StartEmptyFile();
  Status LoadFile();
  Status SetFileVersion(uint16_t version);

  uint16_t version_;
  Bytes file_;  // holds the data of the loaded items
  ItemStore items_;
  std::unique_ptr<CKivInterface> iface_;
};

}  // namespace qvk
