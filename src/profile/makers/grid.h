// Cubes of colours, kept as three planes with point (a, b, c) at (a * N + b) * N + c.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "profile/colour_entries.h"

namespace qvk {

template <typename Value>
using Triple = std::array<Value, kGridPlanes>;

// All zeros at first. Headroom is a count of values kept free in front of the planes.
template <typename Value, uint32_t N, size_t Headroom = 0>
class Cube {
 public:
  static constexpr uint32_t kPoints = N;
  static constexpr size_t kCount = size_t{N} * N * N;

  static constexpr size_t Index(size_t a, size_t b, size_t c) { return (a * N + b) * N + c; }

  std::span<const Value> Values() const { return std::span(storage_).subspan(Headroom); }

  Triple<Value> At(size_t index) const {
    return {Values()[index], Values()[kCount + index], Values()[2 * kCount + index]};
  }

  void Set(size_t index, const Triple<Value>& colour) {
    for (size_t plane = 0; plane < kGridPlanes; ++plane) {
      storage_[Headroom + plane * kCount + index] = colour[plane];
    }
  }

 protected:
  std::vector<Value> storage_ = std::vector<Value>(Headroom + kGridPlanes * kCount);
};

// What the colour module is told a grid is for.
enum GridMode : uint32_t { kGridMode0, kGridMode1, kGridMode17, kGridMode33 };

// R, G and B, as the colour module fills them in.
template <uint32_t N>
class Grid : public Cube<double, N, sizeof(GridDescriptor) / sizeof(double)> {
 public:
  GridDescriptor* Describe(GridMode mode) {
    const GridDescriptor descriptor{kGridPlanes, N,
                                    kGridPlanes * N * N * N * uint32_t{sizeof(double)}, mode};
    std::memcpy(this->storage_.data(), &descriptor, sizeof descriptor);
    return reinterpret_cast<GridDescriptor*>(this->storage_.data());
  }
};

using Grid9 = Grid<9>;
using Grid10 = Grid<10>;
using Grid17 = Grid<17>;
using Grid33 = Grid<33>;

// Y, Cr and Cb, in that order.
using IntGrid10 = Cube<int32_t, 10>;

// The value of the last point of a 10-point grid.
inline constexpr double kGrid10Top = GridSpacing(10) * 9;

// Brings any value, infinite or not a number too, into a range that holds 0.
inline double Limit(double value, double lowest, double highest) {
  return std::isnan(value) ? 0 : std::clamp(value, lowest, highest);
}

// Halves go up. The value must have been limited.
inline int32_t Round(double value) { return static_cast<int32_t>(std::floor(value + 0.5)); }

}  // namespace qvk
