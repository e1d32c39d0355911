/*
 * Splits each colour component into a cell and a fraction, then blends four corners of that cell.
 * Both lookups share WeighCorners, whose sum is still multiplied by the cell size: the
 * floating-point lookup divides it out, while the integer one leaves that to ComposeGrid10Int. The
 * compose functions run a lookup for each point of the camera's grid, so the camera's colours are
 * the inputs of the second grid.
 */
#include "profile/makers/grid_interpolation.h"

#include <utility>

namespace qvk {
namespace {

// The input has 32 units to a colour value. Dropping 4 bits leaves half values, and 64 of those
// make a cell, which thus spans 32 colour values. A colour value of 40 comes in as 1280, becomes
// 80, and lies in cell 1 with fraction 16.
constexpr int32_t kIntInputScale = 32;
constexpr int kIntInputShift = 4;
constexpr int kIntCellShift = 6;
constexpr int32_t kIntCellSize = 1 << kIntCellShift;

// Far outside any grid, and still safe to convert.
constexpr double kFarthestValue = 1 << 20;

// A place on one axis: a cell, which may lie beyond the grid, and the way into it.
template <typename Value>
struct Coordinate {
  int32_t cell;
  Value fraction;
};

// Walks from the cell's base corner to the opposite one, along the axis of the largest fraction
// first, and sums the four corners with weights that add up to cellSize.
template <typename Value, typename Lut>
Triple<Value> WeighCorners(const Lut& lut, const Triple<Coordinate<Value>>& place, Value cellSize) {
  constexpr int32_t kLast = Lut::kPoints - 1;
  Triple<size_t> path = {0, 1, 2};
  // Three compare-and-swap steps sort the axes by falling fraction. With a cell size of 64 and
  // fractions 40, 10 and 24, the path is axis 0, 2, 1 and the weights are 24, 16, 14 and 10.
  for (const size_t i : {0, 1, 0}) {
    if (place[path[i]].fraction < place[path[i + 1]].fraction) std::swap(path[i], path[i + 1]);
  }
  Triple<int32_t> corner{};
  for (size_t axis = 0; axis < corner.size(); ++axis) {
    // A cell past the end falls back on the last point, as does each later step, so the index
    // stays inside the grid. There is no lower bound here: the Locate functions must not give a
    // negative cell.
    corner[axis] = std::min(place[axis].cell, kLast);
  }
  Triple<Value> sum{};
  const auto addCorner = [&](Value weight) {
    const Triple<Value> colour = lut.At(Lut::Index(corner[0], corner[1], corner[2]));
    for (size_t plane = 0; plane < kGridPlanes; ++plane) sum[plane] += weight * colour[plane];
  };
  Value previous = cellSize;
  for (const size_t axis : path) {
    addCorner(previous - place[axis].fraction);
    previous = place[axis].fraction;
    corner[axis] = std::min(corner[axis] + 1, kLast);
  }
  addCorner(previous);
  return sum;
}

constexpr double kSpacing17 = GridSpacing(Grid17::kPoints);

Coordinate<double> Locate17(double value) {
  constexpr int32_t kLastCell = Grid17::kPoints - 2;
  const auto split = [](double v) {
    const auto cell = static_cast<int32_t>(v / kSpacing17);
    return Coordinate<double>{cell, v - cell * kSpacing17};
  };
  const Coordinate<double> place = split(Limit(value, 0, kFarthestValue));
  // With a spacing of 16, 255 lies 15 into the last cell and gains 15 / 15, which makes it 256,
  // the last point. 240 gains nothing, so the stretch starts without a jump.
  return place.cell == kLastCell ? split(value + place.fraction / (kSpacing17 - 1)) : place;
}

Coordinate<int32_t> Locate10(int32_t value) {
  const int32_t units = std::max(value, 0) >> kIntInputShift;
  return {units / kIntCellSize, units % kIntCellSize};
}

}  // namespace

Triple<double> InterpolateGrid(const Grid17& lut, const Triple<double>& colour) {
  Triple<double> result = WeighCorners(
      lut, {Locate17(colour[0]), Locate17(colour[1]), Locate17(colour[2])}, kSpacing17);
  // The weights add up to the spacing, not to 1.
  for (double& value : result) value /= kSpacing17;
  return result;
}

Triple<int32_t> InterpolateGrid10Int(const IntGrid10& lut, const Triple<int32_t>& colour) {
  return WeighCorners(lut, {Locate10(colour[0]), Locate10(colour[1]), Locate10(colour[2])},
                      kIntCellSize);
}

Grid17 ComposeGrid17(const Grid17& camera, const Grid17& profile) {
  Grid17 composed;
  for (size_t index = 0; index < Grid17::kCount; ++index) {
    composed.Set(index, InterpolateGrid(profile, camera.At(index)));
  }
  return composed;
}

IntGrid10 ComposeGrid10Int(const Grid10& camera, const IntGrid10& lut, Rounding rounding) {
  const auto toInput = [rounding](double value) {
    // The fraction goes before the scale is applied, so the lookup sees whole colour values only.
    const double limited = Limit(value, 0, kGrid10Top);
    return kIntInputScale *
           (rounding == Rounding::kNearest ? Round(limited) : static_cast<int32_t>(limited));
  };
  IntGrid10 composed;
  for (size_t index = 0; index < Grid10::kCount; ++index) {
    const auto [r, g, b] = camera.At(index);
    Triple<int32_t> result = InterpolateGrid10Int(lut, {toInput(r), toInput(g), toInput(b)});
    // Takes out the factor of 64. The shift rounds down for negative chroma too: -100 becomes -2.
    for (int32_t& value : result) value >>= kIntCellShift;
    composed.Set(index, result);
  }
  return composed;
}

}  // namespace qvk
