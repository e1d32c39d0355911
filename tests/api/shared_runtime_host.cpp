// A host with MinGW's runtime in DLLs. Each of our DLLs must catch its own exceptions all the same.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "profile/colour_entries.h"
#include "qvklxp/qvklxp.h"

namespace qvk::test {
namespace {

// Claims to have filled any request without touching the buffer, so the library meets neither a
// read error nor the end of the data.
uint32_t QVK_CALL ReadForEver(void*, uint32_t size, void*, uint32_t* bytesRead) {
  *bytesRead = size;
  return kErrNone;
}

// Claims 3.75 GiB, a size for which a 32-bit process finds no single free block.
uint32_t QVK_CALL ClaimTooMuch(void*, uint32_t* length) {
  *length = 0xF0000000;
  return kErrNone;
}

bool LibraryReportsLackOfMemory() {
  const StreamCallbacks stream = {nullptr, ReadForEver, nullptr, nullptr, nullptr, ClaimTooMuch};
  QvkLxpRef ref = nullptr;
  return QvkLxpCreateRefWithStream(&stream, kKindMRK, &ref) == kErrOutOfMemory;
}

// Its failing allocation is an exception inside the runtime's "new".
bool ColourModuleReportsLackOfMemory() {
  // GetModuleHandleW finds a module that is already loaded and does not load one. If the function
  // is not found, the null test at the end makes the check fail instead of crashing.
  const auto create = reinterpret_cast<quor::CreateCustomQuorDataEX*>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"Quor.dll"), "QUORcreateCustomQuorDataEX")));
  static const CustomDataRecord record{};
  constexpr size_t kMostBlocks = 1 << 16;
  std::vector<std::unique_ptr<void, decltype(&std::free)>> blocks;
  // The list gets its room before memory runs out, since growing it later would itself need an
  // allocation.
  blocks.reserve(kMostBlocks);
  // Takes the largest blocks first and halves the size 14 times, down to that of one record.
  // Afterwards not even one more record fits.
  for (size_t size = sizeof record << 14; size >= sizeof record; size /= 2) {
    while (void* block = std::malloc(size)) blocks.emplace_back(block, std::free);
  }
  return create && create(&record, 0, 1) == nullptr;
}

bool Check(const char* claim, bool holds) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", claim);
  // Lines already printed survive if a later check crashes the process.
  std::fflush(stdout);
  return holds;
}

}  // namespace
}  // namespace qvk::test

int main() {
  using namespace qvk::test;
  // The first failure skips the rest, and the library must be initialised before the memory
  // checks.
  const bool passed =
      Check("the shared runtime is loaded", GetModuleHandleW(L"libgcc_s_dw2-1.dll") != nullptr) &&
      Check("the library starts", QvkLxpInitialize() == kErrNone) &&
      Check("the library reports a lack of memory", LibraryReportsLackOfMemory()) &&
      Check("so does the colour module", ColourModuleReportsLackOfMemory());
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
