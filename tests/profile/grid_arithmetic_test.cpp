/*
 * Checks the grid arithmetic on its own, without a profile: packing colours into 10-bit fields,
 * rounding them to 16 bits and interpolating between grid points. The inputs are chosen so that a
 * wrong index, weight or clamp shows directly in the result. Values out of range, infinities and
 * NaN must land on fixed results too.
 */
#include <limits>

#include "profile/makers/grid_interpolation.h"
#include "profile/makers/grid_packing.h"
#include "support/bytes.h"

namespace qvk::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// One colour at every point makes the first word enough to check, whatever the layout.
template <typename SomeGrid>
SomeGrid Filled(const Triple<double>& colour) {
  SomeGrid grid;
  for (size_t index = 0; index < SomeGrid::kCount; ++index) grid.Set(index, colour);
  return grid;
}

constexpr uint32_t Packed(uint32_t y, uint32_t cb, uint32_t cr) { return y << 20 | cb << 10 | cr; }

}  // namespace

TEST_CASE("the 10-point format has gaps between its tiles, and unpacks to what was packed") {
  IntGrid10 grid;
  // The first component runs from 1 to 1000, so no packed point is 0 and every zero word must be a
  // gap.
  for (int32_t i = 0; i < 1000; ++i) grid.Set(i, {i + 1, i - 512, 511 - i});
  const PackedGrid words = PackGrid10(grid);
  std::vector<size_t> gaps;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == 0) gaps.push_back(i);
  }
  CHECK(gaps == std::vector<size_t>{125, 126, 127, 128, 254, 255, 256, 382, 383, 384, 385, 511,
                                    512, 638, 639, 640, 641, 767, 768, 769, 895, 896, 897, 898});
  // The point is number 173, with the components 174, -339 and 338. The second goes to the lowest
  // field as 1024 - 339 = 685, the third to the middle one. Its tile starts at 257, and the first
  // axis runs fastest.
  CHECK(words[257 + 1 + 5 * 2 + 25 * 3] == Packed(174, 338, 685));  // point (1, 7, 3)
  CHECK(std::ranges::equal(UnpackGrid10(std::span(words).first<1024>()).Values(), grid.Values()));
}

TEST_CASE("a packed component stays inside its field") {
  // The lower two fields are signed, so 512 is their minimum of -512 and 511 their maximum, while
  // the top field stops at 0 and 1023. The 9-point results are even, hence 1022 and 510.
  const struct {
    std::string label;
    Triple<double> colour;
    uint32_t nine, ten, seventeen;
  } cases[] = {
      {"just under zero", {0.5, 0, 0}, 0, Packed(0, 0, 1), Packed(1, 0, 1)},
      {"truncated first", {1.9, 0, 0}, Packed(0, 1022, 0), Packed(1, 1023, 2), Packed(2, 1023, 4)},
      {"negative luma", {-100, 0, 0}, Packed(0, 34, 922), Packed(0, 35, 924), Packed(0, 69, 824)},
      {"huge",
       {1e300, 0, 0},
       Packed(1022, 512, 510),
       Packed(1023, 512, 511),
       Packed(1023, 512, 511)},
      {"infinite",
       {0, 0, -kInfinity},
       Packed(0, 512, 510),
       Packed(0, 512, 511),
       Packed(0, 512, 511)},
      {"not a number", {kNan, 9, 9}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    CHECK(PackGrid9Ycc(Filled<Grid9>(c.colour))[0] == c.nine);
    CHECK(PackGrid10Ycc(Filled<Grid10>(c.colour), YccSet::kFirst)[0] == c.ten);
    CHECK(PackGrid17Ycc(Filled<Grid17>(c.colour), YccSet::kFirst)[0] == c.seventeen);
  }
}

TEST_CASE("the 33-point format rounds halves up and saturates") {
  Grid33 grid;
  // 2.5 must give 3, which rounding to even would not, and NaN must give 0.
  const double values[] = {0.5, 2.5, 2.49, -3, 65535.5, kInfinity, kNan};
  for (size_t i = 0; i < std::size(values); ++i) grid.Set(i, {values[i], 0, 0});
  std::vector<uint16_t> rounded = RoundGrid33(grid);
  rounded.resize(std::size(values));
  CHECK(rounded == std::vector<uint16_t>{1, 3, 2, 0, 65535, 65535, 0});
}

TEST_CASE("interpolation takes the tetrahedron of the fractions' order") {
  // Each corner of the cell at (1, 1, 1) is a hexadecimal digit, so the result spells the weights.
  Grid17 lut;
  for (uint32_t corner = 0; corner < 8; ++corner) {
    lut.Set(Grid17::Index(1 + (corner >> 2), 1 + (corner >> 1 & 1), 1 + (corner & 1)),
            {16.0 * (1u << 4 * corner), 0, 0});
  }
  // For (22, 19, 17) the fractions are 6, 3 and 1 sixteenths. The weights are 16 - 6 = 10 for
  // corner 0, 6 - 3 = 3 for corner 4, 3 - 1 = 2 for corner 6 and 1 for corner 7, which spells
  // 0x1203000A. The six cases cover each order of the fractions.
  const std::pair<Triple<double>, double> cases[] = {
      {{22, 19, 17}, 0x1203000A}, {{22, 17, 19}, 0x1023000A}, {{19, 17, 22}, 0x1020003A},
      {{17, 19, 22}, 0x1000203A}, {{17, 22, 19}, 0x1000230A}, {{19, 22, 17}, 0x1200030A}};
  for (const auto& [colour, expected] : cases) CHECK(InterpolateGrid(lut, colour)[0] == expected);
}

TEST_CASE("interpolation stretches the last cell and never leaves the grid") {
  Grid17 lut;
  for (int i = 0; i < 17 * 17 * 17; ++i) lut.Set(i, {16.0 * (i / (17 * 17)), 0, 0});
  // The last cell runs from 240 to 255 but ends at the value 256: 247.5 is halfway and gives 248.
  // Everything beyond stays at 256, and what is below zero gives 0.
  const std::pair<double, double> cases[] = {
      {240, 240}, {247.5, 248},    {255, 256}, {256, 256}, {1e300, 256},
      {-32, 0},   {-kInfinity, 0}, {kNan, 0},  {-0.5, 0},  {-36, 0}};
  for (const auto& [value, expected] : cases)
    CHECK(InterpolateGrid(lut, {value, 0, 0})[0] == expected);

  IntGrid10 integers;
  for (int32_t i = 0; i < 1000; ++i) integers.Set(i, {i / 100 * 64, -(i / 10 % 10), i % 10 * 64});
  const auto composed = [&](const Triple<double>& colour, Rounding rounding) {
    return ComposeGrid10Int(Filled<Grid10>(colour), integers, rounding).At(0);
  };
  // The colour becomes whole before it is interpolated: 40.5 turns into 40 or 41, and doubling
  // gives 80 or 82. The interpolation itself rounds down, so -1/32 becomes -1.
  CHECK(composed({40.5, 1, 7.4}, Rounding::kTruncate) == Triple<int32_t>{80, -1, 14});
  CHECK(composed({40.5, 1, 7.4}, Rounding::kNearest) == Triple<int32_t>{82, -1, 14});
  // The last of the ten points lies at 9 * 32 = 288, and larger values are held there.
  CHECK(composed({288, kInfinity, 1e300}, Rounding::kNearest) == Triple<int32_t>{576, -9, 576});
  CHECK(composed({-1, -kInfinity, kNan}, Rounding::kTruncate) == Triple<int32_t>{0, 0, 0});
}

}  // namespace qvk::test
