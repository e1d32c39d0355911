/*
 * Changes one colour in either of two ways: by three cubic polynomials from a channel table, or by
 * interpolation in a grid of 16-bit samples. Both functions depend on their arguments alone, keep
 * no state and do not clamp, so a result may lie outside 0 to 1.
 */
#include "colour_model.h"

#include <algorithm>

namespace qvk {
namespace {

constexpr size_t kTermCount = std::tuple_size_v<ChannelTable> / kGridPlanes;
constexpr double kCoefficientOne = 65536;
constexpr double kFileTableFullScale = 65535;
constexpr unsigned kCellCorners = 8;

}  // namespace

Colour ApplyChannelTable(const ChannelTable& table, const Colour& colour) {
  const auto [r, g, b] = colour;
  // clang-format off
  const std::array<double, kTermCount> terms = {
      r, g, b,
      r * r, r * g, r * b, g * g, g * b, b * b,
      r * r * r, r * r * g, r * r * b, r * g * g, r * g * b,
      r * b * b, g * g * g, g * g * b, g * b * b, b * b * b,
      1};
  // clang-format on
  Colour result{};
  for (size_t row = 0; row < result.size(); ++row) {
    double sum = 0;
    for (size_t term = 0; term < kTermCount; ++term) {
      sum += table[row * kTermCount + term] * terms[term];
    }
    // Coefficients are fixed-point with 65536 as one: 32768 on the R term adds half of R.
    result[row] = sum / kCoefficientOne;
  }
  return result;
}

Colour ApplyFileTable(const uint16_t* table, const Colour& colour) {
  const uint32_t points = table[0];
  // A table without points leaves the colour as it is.
  if (points == 0) return colour;
  const size_t planeSize = size_t{points} * points * points;
  const std::span<const uint16_t> planes(table + 1, kGridPlanes * planeSize);
  Colour result{};
  // Each bit of the corner picks the lower or upper neighbour on one axis, and the eight weights
  // add up to 1.
  for (unsigned corner = 0; corner < kCellCorners; ++corner) {
    size_t index = 0;
    double weight = 1;
    for (size_t axis = 0; axis < colour.size(); ++axis) {
      const double place = colour[axis] * (points - 1);
      // Stopping at points - 2 keeps the upper neighbour inside the grid, which needs two points
      // or more. With 3 points, 0.75 gives place 1.5 and weights 0.5 and 0.5. An input of 1.5
      // gives place 3 in cell 1 and weights -1 and 2, which extends the last cell's line.
      const uint32_t cell = std::min(static_cast<uint32_t>(place), points - 2);
      const bool upper = (corner >> axis & 1) != 0;
      // The first axis varies slowest: with 3 points, cell (1, 0, 2) has index 1 * 9 + 0 * 3 + 2 =
      // 11.
      index = index * points + cell + upper;
      weight *= upper ? place - cell : cell + 1 - place;
    }
    for (size_t plane = 0; plane < result.size(); ++plane) {
      result[plane] += weight * planes[plane * planeSize + index];
    }
  }
  for (double& value : result) value /= kFileTableFullScale;
  return result;
}

}  // namespace qvk
