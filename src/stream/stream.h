#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "core/object.h"
#include "core/status.h"
#include "qvklxp/types.h"

namespace qvk {

inline constexpr uint32_t kStreamChunkSize = 0x1FE000;

enum ProgressOption : uint32_t { kProgressAtEnd = 1, kProgressEachChunk = 2 };

// A result other than 0 ends the copy with that result; setting *cancel cancels both streams.
using ProgressCallback = uint32_t(QVK_CALL*)(uint32_t percent, void* context, uint32_t* cancel);

// Bytes with a 32-bit position and length. Every failure is a returned status.
class CQvkStream : public CQvkObject {
 public:
  struct Progress {
    ProgressCallback callback = nullptr;
    uint32_t option = 0;
    void* context = nullptr;
  };

  using CQvkObject::CQvkObject;

  virtual Status Open() { return kErrNone; }

  // These may move fewer bytes than asked, and never report more.
  virtual Status Read(MutableBytes buffer, uint32_t& bytesRead) = 0;
  virtual Status Write(ByteView bytes, uint32_t& bytesWritten) = 0;

  virtual Status Seek(int32_t offset, uint32_t origin) = 0;
  virtual Status GetPosition(uint32_t& position) = 0;
  virtual Status GetLength(uint32_t& length) = 0;

  // A host's stream may lack these abilities.
  virtual bool CanSeek() const { return true; }
  virtual bool KnowsLength() const { return true; }
  // True when the stream is known never to have been read or written.
  virtual bool IsUntouched() const { return false; }

  // Writes all of the bytes, in as many calls of Write as that takes.
  Status WriteAll(ByteView bytes);

  // Copies up to size bytes from the source's position. It stops early, and successfully, at the
  // source's end and when either stream is cancelled.
  virtual Status CopyFrom(uint32_t size, CQvkStream& source);
  virtual uint32_t GetChunkSize() const { return kStreamChunkSize; }
  virtual void SetProgressCallback(const Progress& progress) { progress_ = progress; }
  virtual Progress GetProgressCallback() const { return progress_; }
  virtual void Cancel() { cancelled_ = true; }
  virtual bool IsCancelled() const { return cancelled_; }

 protected:
  void ClearCancel() { cancelled_ = false; }

 private:
  Status ReportProgress(ProgressOption moment, CQvkStream& source);

  Progress progress_;
  bool cancelled_ = false;
};

}  // namespace qvk
