#include "stream/document_io.h"

#include <algorithm>

namespace qvk {
namespace {

Status Fill(CQvkStream& stream, MutableBytes room) {
  while (!room.empty()) {
    uint32_t count = 0;
    if (const Status status = stream.Read(room, count)) return status;
    if (count == 0) return kErrReadFailed;
    room = room.subspan(count);
  }
  return kErrNone;
}

}  // namespace

Status QueryLength(CQvkStream& stream, uint32_t& length) {
  length = 0;
  return stream.KnowsLength() ? stream.GetLength(length) : kErrNone;
}

Status RewindIfSeekable(CQvkStream& stream) {
  return stream.CanSeek() ? stream.Seek(0, kSeekBegin) : kErrNone;
}

Status ReadExactly(CQvkStream& stream, uint32_t length, Bytes& content) {
  content.clear();
  while (content.size() < length) {
    // One chunk on trust; after that, as much again as has been delivered.
    const size_t delivered = content.size();
    const size_t trusted = std::max<size_t>(stream.GetChunkSize(), delivered);
    const size_t size = delivered + std::min(trusted, length - delivered);
    content.reserve(size);
    content.resize(size);
    if (const Status status = Fill(stream, MutableBytes(content).subspan(delivered))) return status;
  }
  return kErrNone;
}

Status ReadDocument(CQvkStream& stream, Bytes& content) {
  content.clear();
  uint32_t length = 0;
  if (const Status status = QueryLength(stream, length)) return status;
  if (length == 0) return kErrNone;
  if (const Status status = RewindIfSeekable(stream)) return status;
  return ReadExactly(stream, length, content);
}

Status WriteDocument(CQvkStream& stream, ByteView content) {
  if (!stream.CanSeek() && !stream.IsUntouched()) return kErrStreamCallbackMissing;
  if (const Status status = RewindIfSeekable(stream)) return status;
  return stream.WriteAll(content);
}

}  // namespace qvk
