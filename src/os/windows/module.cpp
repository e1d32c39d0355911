#include "os/module.h"

#include <windows.h>

#include <array>
#include <string>

namespace qvk::os {
namespace {

// The path of the file that holds this code, or an empty text. It is found by address, since a
// lookup by name would answer with the host's own file once the library has been renamed.
std::wstring OwnPath() {
  constexpr DWORD kByAddress =
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(kByAddress, reinterpret_cast<LPCWSTR>(&OwnPath), &self)) return {};
  std::array<wchar_t, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameW(self, path.data(), path.size());
  return length < path.size() ? std::wstring(path.data(), length) : std::wstring();
}

}  // namespace

Module LoadLibraryBesideModule(std::string_view name) {
  std::wstring path = OwnPath();
  const size_t lastBackslash = path.rfind(L'\\');
  if (lastBackslash == std::wstring::npos) return nullptr;
  path.erase(lastBackslash + 1).append(name.begin(), name.end()).append(L".dll");
  if (path.size() >= MAX_PATH) return nullptr;
  return reinterpret_cast<Module>(
      LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

ModuleEntry FindModuleEntry(Module module, const char* name) {
  return reinterpret_cast<ModuleEntry>(GetProcAddress(reinterpret_cast<HMODULE>(module), name));
}

void UnloadModule(Module module) { FreeLibrary(reinterpret_cast<HMODULE>(module)); }

}  // namespace qvk::os
