#include "profile/scrambler.h"

#include "profile/profile_builders.h"

namespace qvk::test {

TEST_CASE("scrambling in runs equals scrambling byte by byte") {
  for (const uint32_t position : {0u, 12u, 511u, 512u, 262655u, 0xFFF00000u}) {
    for (const size_t size : {0, 1, 511, 512, 513, 270000}) {
      Bytes bytes = Pattern(size, position);
      const Bytes expected = Scrambled(bytes, position);
      DescrambleBuffer(bytes, position);
      CHECK(bytes == expected);
    }
  }
}

}  // namespace qvk::test
