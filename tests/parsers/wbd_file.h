#pragma once

#include "support/bytes.h"

namespace qvk::test {

// A WBD file with the values 0x0102, 0x0304, 0x0506 and 0x0708, and nothing after them.
inline Bytes ShortWbdFile(uint32_t version) {
  return Join({Be32(version), {1, 2, 3, 4, 5, 6, 7, 8}});
}

// The same in the 512-byte form of the newer versions.
inline Bytes WbdFile(uint32_t version, std::string_view name) {
  return Join({Sized(ShortWbdFile(version), 480), Sized(Text(name), 32)});
}

// The value of kPropDataBlock.
inline Bytes DataBlock(std::string_view name, const Bytes& data) {
  return Join({Le32(1), Le32(static_cast<uint32_t>(data.size())), Sized(Text(name), 32), data});
}

}  // namespace qvk::test
