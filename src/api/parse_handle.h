#pragma once

#include <memory>
#include <string_view>

#include "core/internal_ref.h"
#include "core/object.h"
#include "parsers/file_parser.h"
#include "stream/stream.h"

namespace qvk {

// The object behind a host's handle. It owns one document's parser and forwards the host's calls
// to it. No exception leaves it.
class CQvkParse final : public CQvkObject {
 public:
  CQvkParse() : CQvkObject(kObjectTypeParse) {}

  // A new handle gets exactly one of these.
  Status Initialize(std::string_view path, uint32_t disposition, uint32_t access);
  Status Initialize(std::u16string_view path, uint32_t disposition, uint32_t access);
  Status Initialize(uint32_t kindCode, CQvkStream& stream);
  Status InitializeEmpty(uint32_t kindCode, uint32_t cameraModelId);

  Status GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) override;
  Status GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) override;
  Status SetPropertyData(uint32_t id, uint32_t param, ByteView in) override;
  Status GetPropertyDesc(uint32_t id, PropertyDesc& desc) override;
  Status ReflectProperty();

 private:
  template <typename Path>
  Status OpenFile(Path path, uint32_t disposition, uint32_t access, uint32_t kindCode);

  Status Dispatch(uint32_t kindCode, bool writable);

  template <typename Call>
  Status Forward(Call call);

  InternalRef<CQvkStream> stream_;  // only for a file that the handle opened itself
  std::unique_ptr<CQvkFileParser> parser_;
};

}  // namespace qvk
