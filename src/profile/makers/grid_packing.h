// Grids as items and blocks hold them. A packed word has Y in bits 20-29, Cb in bits 10-19 and Cr
// in bits 0-9, the last two signed. A component that its field cannot hold takes the nearest value
// that it can.
#pragma once

#include "profile/makers/grid.h"

namespace qvk {

using PackedGrid = std::vector<uint32_t>;

inline constexpr size_t kPackedGrid10Words = 1024;

enum class YccSet { kFirst, kSecond };

// A point of an IntGrid10, at twice the scale of the colour.
Triple<int32_t> ToIntGridPoint(const Triple<double>& rgb, YccSet set);

PackedGrid PackGrid10(const IntGrid10& grid);
IntGrid10 UnpackGrid10(std::span<const uint32_t, kPackedGrid10Words> words);

PackedGrid PackGrid9Ycc(const Grid9& grid);
PackedGrid PackGrid10Ycc(const Grid10& grid, YccSet set);
PackedGrid PackGrid17Ycc(const Grid17& grid, YccSet set);
// The planes as they are, in 16 bits.
std::vector<uint16_t> RoundGrid33(const Grid33& grid);

}  // namespace qvk
