#include "stream/callback_stream.h"

#include <algorithm>

namespace qvk {

CQvkIStream::CQvkIStream(const StreamCallbacks& callbacks)
    : CQvkStream(kObjectTypeIStream), callbacks_(callbacks) {}

template <typename Callback, typename... Arguments>
Status CQvkIStream::Call(Callback callback, Arguments... arguments) {
  if (!callback) return kErrStreamCallbackMissing;
  return callback(callbacks_.context, arguments...);
}

template <typename Callback, typename Span>
Status CQvkIStream::Transfer(Callback callback, Span bytes, uint32_t& count) {
  if (callback) untouched_ = false;
  const auto asked = static_cast<uint32_t>(bytes.size());
  count = 0;
  const Status status = Call(callback, asked, bytes.data(), &count);
  count = std::min(count, asked);
  return status;
}

Status CQvkIStream::Read(MutableBytes buffer, uint32_t& bytesRead) {
  return Transfer(callbacks_.read, buffer, bytesRead);
}

Status CQvkIStream::Write(ByteView bytes, uint32_t& bytesWritten) {
  return Transfer(callbacks_.write, bytes, bytesWritten);
}

Status CQvkIStream::Seek(int32_t offset, uint32_t origin) {
  return Call(callbacks_.seek, offset, origin);
}

Status CQvkIStream::GetPosition(uint32_t& position) { return Call(callbacks_.tell, &position); }

Status CQvkIStream::GetLength(uint32_t& length) { return Call(callbacks_.getLength, &length); }

}  // namespace qvk
