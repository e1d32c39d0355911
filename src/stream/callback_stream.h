#pragma once

#include "stream/stream.h"

namespace qvk {

// The host's callbacks as a stream. An operation whose callback is null gives
// kErrStreamCallbackMissing; otherwise the callback's status is passed on.
class CQvkIStream final : public CQvkStream {
 public:
  explicit CQvkIStream(const StreamCallbacks& callbacks);

  Status Read(MutableBytes buffer, uint32_t& bytesRead) override;
  Status Write(ByteView bytes, uint32_t& bytesWritten) override;
  Status Seek(int32_t offset, uint32_t origin) override;
  Status GetPosition(uint32_t& position) override;
  Status GetLength(uint32_t& length) override;

  bool CanSeek() const override { return callbacks_.seek != nullptr; }
  bool KnowsLength() const override { return callbacks_.getLength != nullptr; }
  bool IsUntouched() const override { return untouched_; }

 private:
  template <typename Callback, typename... Arguments>
  Status Call(Callback callback, Arguments... arguments);

  template <typename Callback, typename Span>
  Status Transfer(Callback callback, Span bytes, uint32_t& count);

  StreamCallbacks callbacks_;
  bool untouched_ = true;
};

}  // namespace qvk
