// The two ways in which the module changes a colour. It is calibrated to no camera.
#pragma once

#include "profile/colour_entries.h"

namespace qvk {

// R, G and B, where 1 is full intensity.
using Colour = std::array<double, kGridPlanes>;

// Each row of the table gives one of R, G and B as a cubic polynomial, with the terms
//   R G B   RR RG RB GG GB BB   RRR RRG RRB RGG RGB RBB GGG GGB GBB BBB   1
Colour ApplyChannelTable(const ChannelTable& table, const Colour& colour);

// Interpolates trilinearly between the table's points, and carries its last cells on beyond 1.
// The colour is not negative, and the table is one that IsWholeFileTable accepts.
Colour ApplyFileTable(const uint16_t* table, const Colour& colour);

}  // namespace qvk
