// Linked into each DLL, so that its own copy of the C++ runtime neither relies on the host's nor
// outlasts the DLL.
#include <windows.h>

#include <cstring>

namespace __gnu_cxx {
// Frees the pool that the runtime keeps for throwing without memory. Nothing else ever does.
void __freeres() noexcept;
}  // namespace __gnu_cxx

namespace {

// The compiler's start-up code asks for this DLL by name, and where the host has loaded it, hands
// our unwind tables to it. Our own unwinder would then end the process at the first exception.
HMODULE WINAPI FindModuleExceptSharedRuntime(const char* name) {
  if (!name) return GetModuleHandleW(nullptr);
  HMODULE module = nullptr;
  if (std::strcmp(name, "libgcc_s_dw2-1.dll") != 0) {
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
  }
  return module;
}

}  // namespace

// Takes the place of the import of GetModuleHandleA, throughout the DLL.
decltype(&GetModuleHandleA) importedGetModuleHandleA asm("__imp__GetModuleHandleA@4") =
    FindModuleExceptSharedRuntime;

// Everything else starts with QvkLxpInitialize, outside the loader's lock.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processIsEnding) {
  if (reason == DLL_PROCESS_DETACH && !processIsEnding) __gnu_cxx::__freeres();
  return TRUE;
}
