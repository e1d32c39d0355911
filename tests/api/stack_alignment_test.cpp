// Windows promises a callee only 4 bytes of stack alignment, while SSE2 code wants 16.
#include "profile/profile_builders.h"

namespace qvk::test {
namespace {

// Gets a property with the stack pointer that many bytes below a multiple of 16.
uint32_t GetWithStackShifted(uint32_t shift, const Document& document, uint32_t id, Bytes& out) {
  const uintptr_t arguments[] = {reinterpret_cast<uintptr_t>(document.Ref()), id, 0, out.size(),
                                 reinterpret_cast<uintptr_t>(out.data())};
  const uintptr_t* first = arguments;
  uintptr_t functionThenStatus = reinterpret_cast<uintptr_t>(&QvkLxpGetPropertyData);
  asm volatile(
      "mov %%esp, %%esi\n"
      "and $-16, %%esp\n"
      "sub %%ecx, %%esp\n"
      "push 16(%%edx); push 12(%%edx); push 8(%%edx); push 4(%%edx); push (%%edx)\n"
      "call *%%eax\n"
      "mov %%esi, %%esp"
      : "+a"(functionThenStatus), "+c"(shift), "+d"(first)
      :
      : "esi", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "cc", "memory");
  return functionThenStatus;
}

}  // namespace

TEST_CASE("a caller's stack need only be aligned to 4 bytes") {
  const auto document = ReadyProfile(2, kProfileClass9Model01);
  document.Set(kPropCameraImport, CameraBlob(kLongBlob, 1));
  const Bytes expected = document.Get(kPropCameraData);
  for (const uint32_t shift : {0, 4, 8, 12}) {
    Bytes block(expected.size());
    CHECK(GetWithStackShifted(shift, document, kPropCameraData, block) == kErrNone);
    CHECK(block == expected);
  }
}

}  // namespace qvk::test
