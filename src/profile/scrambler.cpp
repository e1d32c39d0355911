#include "profile/scrambler.h"

#include <algorithm>

#include "profile/concat.h"

namespace qvk {
namespace {

// Each table twice over, so that a run may start anywhere in it and never has to wrap.
constexpr auto kKeysA = Concat(KivKeyTableA, KivKeyTableA);
constexpr auto kKeysB = Concat(KivKeyTableB, KivKeyTableB);
constexpr size_t kRunSize = std::min(KivKeyTableA.size(), KivKeyTableB.size());

// Inlined with a constant size, this becomes vector instructions.
inline void XorRun(uint8_t* __restrict bytes, size_t size, size_t a, size_t b) {
  for (size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<uint8_t>(bytes[i] ^ kKeysA[a + i] ^ kKeysB[b + i] ^ KivKeyByte);
  }
}

}  // namespace

void DescrambleBuffer(MutableBytes buffer, uint32_t position) {
  size_t a = position % KivKeyTableA.size();
  size_t b = position % KivKeyTableB.size();
  for (; buffer.size() >= kRunSize; buffer = buffer.subspan(kRunSize)) {
    XorRun(buffer.data(), kRunSize, a, b);
    a = (a + kRunSize) % KivKeyTableA.size();
    b = (b + kRunSize) % KivKeyTableB.size();
  }
  XorRun(buffer.data(), buffer.size(), a, b);
}

}  // namespace qvk
