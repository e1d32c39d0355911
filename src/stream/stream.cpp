#include "stream/stream.h"

#include <algorithm>

namespace qvk {
namespace {

constexpr uint64_t kFullPercent = 100;

}  // namespace

Status CQvkStream::WriteAll(ByteView bytes) {
  while (!bytes.empty()) {
    uint32_t written = 0;
    if (const Status status = Write(bytes, written)) return status;
    if (written == 0) return kErrWriteFailed;
    bytes = bytes.subspan(written);
  }
  return kErrNone;
}

Status CQvkStream::CopyFrom(uint32_t size, CQvkStream& source) {
  return Guarded([&]() -> Status {
    Bytes chunk(std::min(size, source.GetChunkSize()));
    while (size > 0) {
      if (IsCancelled() || source.IsCancelled()) return kErrNone;
      const MutableBytes room = MutableBytes(chunk).first(std::min<size_t>(size, chunk.size()));
      uint32_t count = 0;
      if (const Status status = source.Read(room, count)) return status;
      if (count == 0) break;
      if (const Status status = WriteAll(room.first(count))) return status;
      if (const Status status = ReportProgress(kProgressEachChunk, source)) return status;
      size -= count;
    }
    return ReportProgress(kProgressAtEnd, source);
  });
}

Status CQvkStream::ReportProgress(ProgressOption moment, CQvkStream& source) {
  if (!progress_.callback || progress_.option != moment) return kErrNone;
  uint32_t position = 0;
  uint32_t length = 0;
  if (const Status status = source.GetPosition(position)) return status;
  if (const Status status = source.GetLength(length)) return status;
  const uint64_t percent = position < length ? position * kFullPercent / length : kFullPercent;
  uint32_t cancel = 0;
  const Status result =
      progress_.callback(static_cast<uint32_t>(percent), progress_.context, &cancel);
  if (cancel != 0) {
    Cancel();
    source.Cancel();
  }
  return result;
}

}  // namespace qvk
