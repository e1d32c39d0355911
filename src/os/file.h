#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "qvklxp/types.h"

namespace qvk::os {

// A file that readers share and a writer has alone.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }

  bool Open(const std::string& path, FileDisposition disposition, FileAccess access);
  bool Open(const std::u16string& path, FileDisposition disposition, FileAccess access);
  bool IsOpen() const { return handle_ != kNoHandle; }

  // These give the count of bytes moved, the new position or the size; nothing when they fail.
  std::optional<uint32_t> Read(std::span<uint8_t> buffer);
  std::optional<uint32_t> Write(std::span<const uint8_t> bytes);
  std::optional<uint64_t> Seek(int64_t offset, QvkSeekOrigin origin);
  std::optional<uint64_t> Size() const;

 private:
  static constexpr std::intptr_t kNoHandle = -1;

  void Close();

  std::intptr_t handle_ = kNoHandle;
};

}  // namespace qvk::os
