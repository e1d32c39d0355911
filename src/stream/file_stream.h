#pragma once

#include <string>
#include <string_view>

#include "os/file.h"
#include "stream/stream.h"

namespace qvk {

// A longer path is not kept, so that its file cannot be opened.
inline constexpr size_t kMaxPathLength = 255;

// What every stream over a named file knows.
class CQvkFileStream : public CQvkStream {
 public:
  virtual const std::string& GetPath() const { return path_; }
  virtual uint32_t GetReserved() const { return 0; }

  // Whether Open may create the file or empty it.
  bool OpenMayChangeFile() const { return HasValidMode() && disposition_ != kFileOpenExisting; }

 protected:
  CQvkFileStream(std::string_view path, uint32_t access, uint32_t disposition);

  bool HasValidMode() const {
    return disposition_ <= kFileTruncateExisting && access_ <= kFileAccessReadWrite;
  }

  const std::string path_;
  const uint32_t disposition_;
  const uint32_t access_;
};

class CWinFileStream final : public CQvkFileStream {
 public:
  CWinFileStream(std::string_view path, uint32_t access, uint32_t disposition);
  CWinFileStream(std::u16string_view path, uint32_t access, uint32_t disposition);

  Status Open() override;
  Status Read(MutableBytes buffer, uint32_t& bytesRead) override;
  Status Write(ByteView bytes, uint32_t& bytesWritten) override;
  // A positive offset must land on a byte of the file, so not on its end.
  Status Seek(int32_t offset, uint32_t origin) override;
  Status GetPosition(uint32_t& position) override;
  Status GetLength(uint32_t& length) override;

  const std::u16string& GetWidePath() const { return widePath_; }

 private:
  Status CheckForwardTarget(uint32_t offset, uint32_t origin);

  const std::u16string widePath_;
  os::File file_;
};

}  // namespace qvk
