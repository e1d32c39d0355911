#pragma once

#include <memory>

#include "flash/flash_record.h"
#include "flash/record_file.h"
#include "parsers/file_parser.h"

namespace qvk {

// Flash settings. After Parse it is a record file and nothing else. After CreateNew it is one
// settings record, whose properties are served by a mode object chosen afresh for each call.
class CQvkFileParserFlash final : public CQvkFileParser {
 public:
  explicit CQvkFileParserFlash(bool writable) : writable_(writable) {}

  Status CreateNew(uint32_t cameraModelId) override;
  Status Parse(CQvkStream& stream) override;
  Status Reflect() override;
  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;
  Status GetPropertyDesc(uint32_t id, PropertyDesc& desc) override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;

 private:
  bool ServesRecordAs(uint32_t id) const;
  uint32_t RequestByte(uint32_t requestCode);
  Status GetRecord(uint32_t requestCode, MutableBytes out);
  Status SetRecord(ByteView in);
  Status SetModeProperty(uint32_t id, uint32_t param, ByteView in);

  bool writable_;
  std::unique_ptr<flash::CFlashFileParser> file_;
  flash::FlashRecord record_;
  uint32_t cameraModelId_ = 0;
};

}  // namespace qvk
