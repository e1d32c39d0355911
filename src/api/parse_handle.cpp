#include "api/parse_handle.h"

#include <algorithm>
#include <utility>

#include "api/file_extension.h"
#include "api/kind_dispatch.h"
#include "stream/file_stream.h"

namespace qvk {

template <typename Call>
Status CQvkParse::Forward(Call call) {
  return parser_ ? Guarded(call) : kErrWrongState;
}

template <typename Path>
Status CQvkParse::OpenFile(Path path, uint32_t disposition, uint32_t access, uint32_t kindCode) {
  return Guarded([&]() -> Status {
    auto file = MakeObject<CWinFileStream>(path, access, disposition);
    if (kindCode == kNoKind && file->OpenMayChangeFile()) return kErrUnknownFormat;
    stream_ = std::move(file);
    if (const Status status = stream_->Open()) return status;
    if (const Status status = Dispatch(kindCode, access != kFileAccessRead)) return status;
    return parser_->Parse(*stream_);
  });
}

Status CQvkParse::Dispatch(uint32_t kindCode, bool writable) {
  return Guarded([&] {
    parser_ = MakeFileParser(kindCode, writable);
    return parser_ ? kErrNone : kErrUnknownFormat;
  });
}

Status CQvkParse::Initialize(std::string_view path, uint32_t disposition, uint32_t access) {
  return OpenFile(path, disposition, access, KindOfNarrowPath(path));
}

Status CQvkParse::Initialize(std::u16string_view path, uint32_t disposition, uint32_t access) {
  return OpenFile(path, disposition, access, KindOfWidePath(path));
}

Status CQvkParse::Initialize(uint32_t kindCode, CQvkStream& stream) {
  if (kindCode == kNoKind) return kErrInvalidParameter;
  if (const Status status = Dispatch(kindCode, /*writable=*/false)) return status;
  return Forward([&] { return parser_->Parse(stream); });
}

Status CQvkParse::InitializeEmpty(uint32_t kindCode, uint32_t cameraModelId) {
  if (kindCode == kNoKind) return kErrInvalidParameter;
  if (const Status status = Dispatch(kindCode, /*writable=*/false)) return status;
  return Forward([&] { return parser_->CreateNew(cameraModelId); });
}

Status CQvkParse::GetPropertySize(uint32_t id, uint32_t param, uint32_t& dataType, uint32_t& size) {
  return Forward([&] { return parser_->GetPropertySize(id, param, dataType, size); });
}

Status CQvkParse::GetPropertyData(uint32_t id, uint32_t param, MutableBytes out) {
  std::fill(out.begin(), out.end(), uint8_t{0});
  return Forward([&] { return parser_->GetPropertyData(id, param, out); });
}

Status CQvkParse::SetPropertyData(uint32_t id, uint32_t param, ByteView in) {
  return Forward([&] { return parser_->SetPropertyData(id, param, in); });
}

Status CQvkParse::GetPropertyDesc(uint32_t id, PropertyDesc& desc) {
  return Forward([&] { return parser_->GetPropertyDesc(id, desc); });
}

Status CQvkParse::ReflectProperty() {
  return Forward([&] { return parser_->Reflect(); });
}

}  // namespace qvk
