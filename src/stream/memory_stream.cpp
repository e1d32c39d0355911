#include "stream/memory_stream.h"

#include <algorithm>
#include <limits>

namespace qvk {

CQvkMemoryStream::CQvkMemoryStream(MutableBytes buffer)
    : CQvkStream(kObjectTypeMemoryStream), buffer_(buffer), callerOwned_(true) {}

CQvkMemoryStream::CQvkMemoryStream(uint32_t size)
    : CQvkStream(kObjectTypeMemoryStream), callerOwned_(false) {
  // When this fails the stream is left without a buffer, and its reads report that.
  GrowTo(size);
}

Status CQvkMemoryStream::Read(MutableBytes buffer, uint32_t& bytesRead) {
  bytesRead = 0;
  if (buffer_.data() == nullptr) return kErrReadFailed;
  const ByteView rest = buffer_.subspan(position_);
  bytesRead = static_cast<uint32_t>(std::min(buffer.size(), rest.size()));
  std::copy_n(rest.begin(), bytesRead, buffer.begin());
  position_ += bytesRead;
  return kErrNone;
}

Status CQvkMemoryStream::Write(ByteView bytes, uint32_t& bytesWritten) {
  bytesWritten = 0;
  const uint64_t end = uint64_t{position_} + bytes.size();
  if (end > buffer_.size()) {
    if (const Status status = GrowTo(end)) return status;
  }
  std::copy(bytes.begin(), bytes.end(), buffer_.subspan(position_).begin());
  bytesWritten = static_cast<uint32_t>(bytes.size());
  position_ += bytesWritten;
  return kErrNone;
}

Status CQvkMemoryStream::Seek(int32_t offset, uint32_t origin) {
  if (origin > kSeekEnd) return kErrSeekFailed;
  const auto size = static_cast<int64_t>(buffer_.size());
  const int64_t origins[] = {position_, 0, size};
  const int64_t target = origins[origin] + offset;
  if (target < 0 || target > size) return kErrSeekFailed;
  position_ = static_cast<uint32_t>(target);
  return kErrNone;
}

Status CQvkMemoryStream::GetPosition(uint32_t& position) {
  position = position_;
  return kErrNone;
}

Status CQvkMemoryStream::GetLength(uint32_t& length) {
  length = static_cast<uint32_t>(buffer_.size());
  return kErrNone;
}

Status CQvkMemoryStream::GrowTo(uint64_t size) {
  if (callerOwned_) return kErrWriteFailed;
  if (size > std::numeric_limits<uint32_t>::max()) return kErrOutOfMemory;
  return Guarded([&] {
    ownBuffer_.resize(static_cast<size_t>(size));
    buffer_ = ownBuffer_;
    return kErrNone;
  });
}

}  // namespace qvk
