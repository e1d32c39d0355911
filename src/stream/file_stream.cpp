#include "stream/file_stream.h"

namespace qvk {
namespace {

// Indexed by FileDisposition.
constexpr Status kOpenFailures[] = {kErrFileExists, kErrFileOpenFailed, kErrFileNotFound,
                                    kErrFileOpenFailed, kErrFileNotFound};

template <typename View>
View PathIfItFits(View path) {
  return path.size() <= kMaxPathLength ? path : View();
}

// Hands on the low 32 bits of a file call's result.
template <typename Number>
Status Deliver(std::optional<Number> result, uint32_t& out, Status failure) {
  out = static_cast<uint32_t>(result.value_or(0));
  return result ? kErrNone : failure;
}

}  // namespace

CQvkFileStream::CQvkFileStream(std::string_view path, uint32_t access, uint32_t disposition)
    : CQvkStream(kObjectTypeFileStream),
      path_(PathIfItFits(path)),
      disposition_(disposition),
      access_(access) {}

CWinFileStream::CWinFileStream(std::string_view path, uint32_t access, uint32_t disposition)
    : CQvkFileStream(path, access, disposition) {}

CWinFileStream::CWinFileStream(std::u16string_view path, uint32_t access, uint32_t disposition)
    : CQvkFileStream({}, access, disposition), widePath_(PathIfItFits(path)) {}

Status CWinFileStream::Open() {
  if (!HasValidMode()) return kErrInvalidOpenMode;
  const auto disposition = static_cast<FileDisposition>(disposition_);
  const auto access = static_cast<FileAccess>(access_);
  const bool opened = path_.empty() ? file_.Open(widePath_, disposition, access)
                                    : file_.Open(path_, disposition, access);
  if (!opened) return kOpenFailures[disposition];
  ClearCancel();
  return kErrNone;
}

Status CWinFileStream::Read(MutableBytes buffer, uint32_t& bytesRead) {
  if (!file_.IsOpen()) return kErrFileNotOpen;
  return Deliver(file_.Read(buffer), bytesRead, kErrReadFailed);
}

Status CWinFileStream::Write(ByteView bytes, uint32_t& bytesWritten) {
  if (!file_.IsOpen()) return kErrFileNotOpen;
  return Deliver(file_.Write(bytes), bytesWritten, kErrWriteFailed);
}

Status CWinFileStream::Seek(int32_t offset, uint32_t origin) {
  if (!file_.IsOpen()) return kErrFileNotOpen;
  if (origin > kSeekEnd) return kErrSeekFailed;
  if (offset > 0) {
    if (const Status status = CheckForwardTarget(offset, origin)) return status;
  }
  return file_.Seek(offset, static_cast<QvkSeekOrigin>(origin)) ? kErrNone : kErrSeekFailed;
}

Status CWinFileStream::CheckForwardTarget(uint32_t offset, uint32_t origin) {
  uint32_t position = 0;
  uint32_t length = 0;
  if (const Status status = GetPosition(position)) return status;
  if (const Status status = GetLength(length)) return status;
  const uint64_t origins[] = {position, 0, length};
  return origins[origin] + offset < length ? kErrNone : kErrEndOfStream;
}

Status CWinFileStream::GetPosition(uint32_t& position) {
  if (!file_.IsOpen()) return kErrFileNotOpen;
  return Deliver(file_.Seek(0, kSeekCurrent), position, kErrTellFailed);
}

Status CWinFileStream::GetLength(uint32_t& length) {
  length = 0;
  if (!file_.IsOpen()) return kErrNone;
  // A file of unknown size must not pass for an empty one, which a write-back would overwrite.
  return Deliver(file_.Size(), length, kErrTellFailed);
}

}  // namespace qvk
