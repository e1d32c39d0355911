// The frame of a colour-profile file: a header, then a scrambled payload of big-endian item records
// that ends with a checksum item and an end item.
#pragma once

#include <optional>

#include "core/bytes.h"

namespace qvk {

inline constexpr uint32_t kKivHeaderSize = 12;

// The high byte of the version word selects the layout.
inline constexpr uint16_t kVersionMajorMask = 0xFF00;
inline constexpr uint16_t kVersion1 = 0x1000;
inline constexpr uint16_t kVersion2 = 0x2000;
inline constexpr uint16_t kVersion3 = 0x3000;
inline constexpr uint16_t kVersion4 = 0x4000;
inline constexpr uint16_t kVersion2Written = 0x2001;

struct KivFileHeader {
  uint16_t version;
  uint32_t payloadSize;
};

// Nothing for a file of another kind, or one that ends before its payload does.
std::optional<KivFileHeader> ReadKivFileHeader(ByteView file);

// A file is written as BeginKivFile, then recordsSize bytes of records, then FinishKivFile.
Bytes BeginKivFile(uint16_t version, uint64_t recordsSize);
void FinishKivFile(Bytes& file);

enum class ChecksumState { kNotReached, kMatches, kDiffers };

// Compares each checksum item that can be read with the sum of all bytes before its record.
ChecksumState CheckPayload(ByteView payload, uint32_t order);

}  // namespace qvk
