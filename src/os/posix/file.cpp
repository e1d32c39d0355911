#include "os/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "os/utf8.h"

namespace qvk::os {
namespace {

// Indexed by FileDisposition, FileAccess and QvkSeekOrigin. O_TRUNC is never used, since it would
// empty a file that another handle holds.
constexpr int kCreationFlags[] = {O_CREAT | O_EXCL, O_CREAT, 0, O_CREAT, 0};
constexpr int kAccessFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
constexpr int kWhence[] = {SEEK_CUR, SEEK_SET, SEEK_END};

constexpr mode_t kNewFileMode = 0666;

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

bool Lock(int descriptor, int kind) { return flock(descriptor, kind | LOCK_NB) == 0; }

// Takes the lock that the access needs, and only then empties the file.
bool Claim(int descriptor, const std::string& path, bool empties, bool writes) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) return false;
  if (empties && S_ISREG(info.st_mode)) {
    if (!Lock(descriptor, LOCK_EX)) return false;
    if ((writes ? ftruncate(descriptor, 0) : truncate(path.c_str(), 0)) != 0) return false;
  }
  return Lock(descriptor, writes ? LOCK_EX : LOCK_SH);
}

template <typename Call>
std::optional<uint32_t> Transfer(Call call) {
  ssize_t count = 0;
  do {
    count = call();
  } while (count < 0 && errno == EINTR);
  if (count < 0) return std::nullopt;
  return static_cast<uint32_t>(count);
}

}  // namespace

bool File::Open(const std::string& path, FileDisposition disposition, FileAccess access) {
  Close();
  const bool writes = access != kFileAccessRead;
  // As on Windows, a reader may replace a file but not truncate one.
  if (disposition == kFileTruncateExisting && !writes) return false;
  const bool empties = disposition == kFileCreateAlways || disposition == kFileTruncateExisting;
  const int flags = kCreationFlags[disposition] | kAccessFlags[access] | O_CLOEXEC;
  handle_ = open(path.c_str(), flags, kNewFileMode);
  if (IsOpen() && !Claim(Descriptor(handle_), path, empties, writes)) Close();
  return IsOpen();
}

bool File::Open(const std::u16string& path, FileDisposition disposition, FileAccess access) {
  return Open(Utf16ToUtf8(path), disposition, access);
}

void File::Close() {
  if (IsOpen()) close(Descriptor(handle_));
  handle_ = kNoHandle;
}

std::optional<uint32_t> File::Read(std::span<uint8_t> buffer) {
  return Transfer([&] { return read(Descriptor(handle_), buffer.data(), buffer.size()); });
}

std::optional<uint32_t> File::Write(std::span<const uint8_t> bytes) {
  return Transfer([&] { return write(Descriptor(handle_), bytes.data(), bytes.size()); });
}

std::optional<uint64_t> File::Seek(int64_t offset, QvkSeekOrigin origin) {
  const off_t position = lseek(Descriptor(handle_), offset, kWhence[origin]);
  if (position < 0) return std::nullopt;
  return position;
}

std::optional<uint64_t> File::Size() const {
  struct stat info {};
  if (fstat(Descriptor(handle_), &info) != 0) return std::nullopt;
  return info.st_size;
}

}  // namespace qvk::os
