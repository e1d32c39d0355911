// Looks colours up in a grid, by tetrahedral interpolation. No input reaches outside the grid,
// and a negative one counts as 0.
#pragma once

#include "profile/makers/grid.h"

namespace qvk {

// The last cell is stretched, so that 255 reaches the last point as 256 does.
Triple<double> InterpolateGrid(const Grid17& lut, const Triple<double>& colour);

// Takes the colour in units of 1/32, and gives 64 times the value.
Triple<int32_t> InterpolateGrid10Int(const IntGrid10& lut, const Triple<int32_t>& colour);

enum class Rounding { kTruncate, kNearest };

// Each colour of the camera's grid, passed through the other grid.
Grid17 ComposeGrid17(const Grid17& camera, const Grid17& profile);
IntGrid10 ComposeGrid10Int(const Grid10& camera, const IntGrid10& lut, Rounding rounding);

}  // namespace qvk
