#pragma once

#include "stream/stream.h"

namespace qvk {

class CQvkMemoryStream final : public CQvkStream {
 public:
  // Works in the caller's buffer, which it neither copies, frees nor grows.
  explicit CQvkMemoryStream(MutableBytes buffer);
  // Works in a buffer of its own, which grows as it is written.
  explicit CQvkMemoryStream(uint32_t size);

  Status Read(MutableBytes buffer, uint32_t& bytesRead) override;
  // Writes all of the bytes or none.
  Status Write(ByteView bytes, uint32_t& bytesWritten) override;
  Status Seek(int32_t offset, uint32_t origin) override;
  Status GetPosition(uint32_t& position) override;
  Status GetLength(uint32_t& length) override;

  MutableBytes GetBuffer() const { return buffer_; }

 private:
  Status GrowTo(uint64_t size);

  Bytes ownBuffer_;
  MutableBytes buffer_;
  uint32_t position_ = 0;
  bool callerOwned_;
};

}  // namespace qvk
