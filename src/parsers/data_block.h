// What TCD and WBD documents share: their files' value runs, and the block that hosts get.
#pragma once

#include <optional>
#include <string_view>

#include "core/bytes.h"
#include "parsers/byte_reader.h"

namespace qvk {

// A data block: u32 1, u32 byte count of the data, a NUL-padded name, then the data.
inline constexpr size_t kDataBlockNameOffset = 8;
inline constexpr size_t kDataBlockNameSize = 32;
inline constexpr size_t kDataBlockHeaderSize = kDataBlockNameOffset + kDataBlockNameSize;

Bytes MakeDataBlock(std::string_view name, ByteView data);

// 16-bit values as a file holds them: each in a word of 2 bytes, or in the low half of one of 4.
struct ValueRun {
  size_t count;
  size_t wordSize;
};

// The run as 16-bit values in the given byte order; nothing when the file ends before it does.
std::optional<Bytes> ReadValueRun(ByteReader& in, ValueRun run, uint32_t order);

}  // namespace qvk
