#include "os/file.h"

#include <windows.h>

namespace qvk::os {
namespace {

// Indexed by FileDisposition, FileAccess and QvkSeekOrigin.
constexpr DWORD kCreationModes[] = {CREATE_NEW, CREATE_ALWAYS, OPEN_EXISTING, OPEN_ALWAYS,
                                    TRUNCATE_EXISTING};
constexpr DWORD kAccessRights[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
constexpr DWORD kMoveMethods[] = {FILE_CURRENT, FILE_BEGIN, FILE_END};

HANDLE Native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

template <typename Create, typename Char>
std::intptr_t OpenWith(Create create, const Char* path, FileDisposition disposition,
                       FileAccess access) {
  return reinterpret_cast<std::intptr_t>(create(path, kAccessRights[access], FILE_SHARE_READ,
                                                nullptr, kCreationModes[disposition],
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

bool File::Open(const std::string& path, FileDisposition disposition, FileAccess access) {
  Close();
  handle_ = OpenWith(CreateFileA, path.c_str(), disposition, access);
  return IsOpen();
}

bool File::Open(const std::u16string& path, FileDisposition disposition, FileAccess access) {
  Close();
  const std::wstring wide(path.begin(), path.end());
  handle_ = OpenWith(CreateFileW, wide.c_str(), disposition, access);
  return IsOpen();
}

void File::Close() {
  if (IsOpen()) CloseHandle(Native(handle_));
  handle_ = kNoHandle;
}

std::optional<uint32_t> File::Read(std::span<uint8_t> buffer) {
  DWORD count = 0;
  if (!ReadFile(Native(handle_), buffer.data(), buffer.size(), &count, nullptr)) {
    return std::nullopt;
  }
  return count;
}

std::optional<uint32_t> File::Write(std::span<const uint8_t> bytes) {
  DWORD count = 0;
  if (!WriteFile(Native(handle_), bytes.data(), bytes.size(), &count, nullptr)) return std::nullopt;
  return count;
}

std::optional<uint64_t> File::Seek(int64_t offset, QvkSeekOrigin origin) {
  LARGE_INTEGER distance{};
  distance.QuadPart = offset;
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(Native(handle_), distance, &position, kMoveMethods[origin])) {
    return std::nullopt;
  }
  return position.QuadPart;
}

std::optional<uint64_t> File::Size() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(Native(handle_), &size)) return std::nullopt;
  return size.QuadPart;
}

}  // namespace qvk::os
