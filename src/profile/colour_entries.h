// The entries of the colour module and what they take: the one header that the library and the
// module share. They are C functions in the C calling convention, and throw nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qvk {

// Three rows of 20 coefficients in 16.16 form.
using ChannelTable = std::array<int32_t, 60>;
using Table300 = std::array<uint32_t, 75>;

inline constexpr uint32_t kGridPlanes = 3;

// Directly behind it lie three planes of doubles, with point (a, b, c) at (a * points + b) * points
// + c.
struct GridDescriptor {
  uint32_t planes;
  uint32_t points;  // on each axis
  uint32_t byteSize;
  uint32_t mode;
};

// A grid's value for full intensity.
inline constexpr double kGridFullScale = 256;

// The points of an axis span 0 to 256, except that a tenth point lies one step beyond the ninth.
constexpr double GridSpacing(uint32_t points) {
  return kGridFullScale / (points == 10 ? 8 : points - 1);
}

// Custom data comes without a length: at least this much of it can be read.
inline constexpr size_t kLeastCustomDataSize = 28;

struct CustomDataRecord {
  uint32_t reserved;
  Table300 firstTable;
  Table300 lastTable;
  ChannelTable channelTable;
  uint32_t channel;
  std::array<uint8_t, 23028> customData;
};
static_assert(sizeof(CustomDataRecord) == 23876);

struct CustomQuorData {
  const uint8_t* data;
  uint32_t size;
};

// A file table: the number of points on each axis, then three planes ordered like a grid's, where
// 65535 is full intensity. With 0 points it means no change. It comes without a length, so only a
// table that passes this test may be handed over.
constexpr bool IsWholeFileTable(std::span<const uint16_t> table) {
  if (table.empty()) return false;
  const uint64_t points = table.front();
  return points != 1 && kGridPlanes * points * points * points < table.size();
}

// The entries that fill a grid or a colour have no way to fail: their results are not looked at.
namespace quor {

using CalcOrvikEx = int32_t(Table300* first, const Table300* last, const ChannelTable* table,
                            uint32_t channel, const void* customData, uint32_t one,
                            GridDescriptor* grid);
using CalcOrvikExForGX3 = int32_t(const Table300* first, const Table300* middle,
                                  const Table300* last, const ChannelTable* table, uint32_t channel,
                                  uint32_t zero, const void* customDataGX3, const void* customData,
                                  uint32_t one, GridDescriptor* grid);
using CalcOrvikFromFileLUT = int32_t(const uint16_t* fileTable, uint32_t zero, uint32_t channel,
                                     GridDescriptor* grid);
// Null when it fails.
using CreateCustomQuorDataEX = CustomQuorData*(const CustomDataRecord* record,
                                               uint32_t customDataSize, uint32_t one);
using ReleaseCustomQuorData = void(CustomQuorData* made);
// One colour, where 1 is full intensity.
using CalcRGB = int32_t(double r, double g, double b, const Table300* first, const Table300* middle,
                        const Table300* last, const ChannelTable* table, uint32_t channel,
                        uint32_t zero, const void* customDataGX3, const void* customData,
                        double* outR, double* outG, double* outB);
// Bound, but never called.
using Unused = int32_t();

}  // namespace quor
}  // namespace qvk
