/*
 * Turns colour grids into the words that items store, and 10-point words back into a grid. RGB
 * points go through ToYcc, which weighs, scales and limits them, then through a rounding step that
 * depends on the format, and PackWord joins the three fields. The 9- and 17-point grids are packed
 * without gaps, while the 10-point grid goes by way of an IntGrid10 and is laid out in tiles. The
 * 33-point grid skips all this and stays RGB.
 */
#include "profile/makers/grid_packing.h"

#include <limits>

namespace qvk {
namespace {

constexpr int kFieldBits = 10;
constexpr int32_t kFieldRange = 1 << kFieldBits;
constexpr int32_t kFieldMask = kFieldRange - 1;
// Chroma runs from -512 to 511 in its 10 bits, where Y runs from 0 to 1023.
constexpr int32_t kLargestChroma = kFieldRange / 2 - 1;
constexpr int32_t kSmallestChroma = -kFieldRange / 2;

template <typename Value>
struct Ycc {
  Value y;
  Value cb;
  Value cr;
};

// clang-format off
constexpr Ycc<Triple<double>> kFirstSet = {
    { 0.2979874,    0.5851238,    0.1168888},
    {-0.173047,    -0.339793,     0.5128404},
    { 0.5009222,   -0.417349,    -0.0833729},
};
// As in the first set, the weights of Y add up to about 1 and those of each chroma to about 0, so
// a grey has next to no chroma.
constexpr Ycc<Triple<double>> kSecondSet = {
    { 0.29922207,   0.586998487,  0.113779442},
    {-0.168724339, -0.330994742,  0.499719081},
    { 0.499719081, -0.41858388,  -0.081135201},
};
// clang-format on

// Scaled, and limited to what the fields hold.
Ycc<double> ToYcc(const Triple<double>& rgb, YccSet set, double scale) {
  const auto weigh = [&](const Triple<double>& weights) {
    return scale * (weights[0] * rgb[0] + weights[1] * rgb[1] + weights[2] * rgb[2]);
  };
  const auto& weights = set == YccSet::kFirst ? kFirstSet : kSecondSet;
  return {Limit(weigh(weights.y), 0, kFieldMask),
          Limit(weigh(weights.cb), kSmallestChroma, kLargestChroma),
          Limit(weigh(weights.cr), kSmallestChroma, kLargestChroma)};
}

Ycc<int32_t> RoundToFields(const Ycc<double>& ycc) {
  const auto chroma = [](double value) {
    // Negative chroma becomes its 10-bit code, so -1 gives 1023. The mask is needed after
    // rounding: -0.3 becomes 1023.7, rounds to 1024, and must wrap to 0.
    return Round(value < 0 ? value + kFieldRange : value) & kFieldMask;
  };
  return {Round(ycc.y), chroma(ycc.cb), chroma(ycc.cr)};
}

// The 9-point format has whole colour values only, so its fields are even.
Ycc<int32_t> RgbToYcc10(const Triple<double>& rgb) {
  const Triple<double> whole = {std::trunc(rgb[0]), std::trunc(rgb[1]), std::trunc(rgb[2])};
  const Ycc<double> ycc = ToYcc(whole, YccSet::kFirst, 2);
  // Rounds down to an even number, also below zero: -3.5 becomes -4. The sign stays, and
  // PackWord's mask turns it into the field's code.
  const auto even = [](double value) { return 2 * static_cast<int32_t>(std::floor(value / 2)); };
  return {even(ycc.y), even(ycc.cb), even(ycc.cr)};
}

// The masks let chroma come in either signed or already as a 10-bit code, since both have the same
// low bits.
uint32_t PackWord(const Ycc<int32_t>& ycc) {
  return (ycc.y & kFieldMask) << 2 * kFieldBits | (ycc.cb & kFieldMask) << kFieldBits |
         (ycc.cr & kFieldMask);
}

int32_t SignedField(uint32_t bits) {
  const int32_t field = bits & kFieldMask;
  // Undoes the wrap of a chroma field: 511 stays, 512 becomes -512 and 1023 becomes -1.
  return field > kLargestChroma ? field - kFieldRange : field;
}

// The packed formats run through the axes in the opposite order to a grid's.
template <size_t N>
size_t PackedPosition(size_t index) {
  // The first axis moves fastest in the packed order. For 17 points, index 1 is one step along the
  // last axis and lands at word 289.
  return index / (N * N) + N * (index / N % N) + N * N * (index % N);
}

// Eight tiles of 5 by 5 by 5 points, with a few unused words between them.
size_t TiledPosition(size_t index) {
  constexpr size_t kPoints = IntGrid10::kPoints;
  constexpr size_t kTile = 5;
  const size_t a = index / (kPoints * kPoints);
  const size_t b = index / kPoints % kPoints;
  const size_t c = index % kPoints;
  // A tile takes 125 words, and the tiles start at 0, 129, 257, 386, 513, 642, 770 and 899. The
  // last point, index 999, lands at 899 + 4 + 20 + 100 = 1023, the last of the kPackedGrid10Words.
  const size_t tileStart = 129 * (a / kTile) + 257 * (b / kTile) + 513 * (c / kTile);
  return tileStart + a % kTile + kTile * (b % kTile) + kTile * kTile * (c % kTile);
}

template <uint32_t N, typename ToFields>
PackedGrid PackDensely(const Grid<N>& grid, ToFields toFields) {
  PackedGrid words(grid.kCount);
  for (size_t index = 0; index < grid.kCount; ++index) {
    words[PackedPosition<N>(index)] = PackWord(toFields(grid.At(index)));
  }
  return words;
}

}  // namespace

// The chroma comes out as 10-bit codes from 0 to 1023, ready for PackGrid10. Interpolation needs
// the signed values that UnpackGrid10 gives, as codes for -1 and 0 lie far apart.
Triple<int32_t> ToIntGridPoint(const Triple<double>& rgb, YccSet set) {
  const Ycc<int32_t> fields = RoundToFields(ToYcc(rgb, set, 2));
  return {fields.y, fields.cr, fields.cb};
}

PackedGrid PackGrid10(const IntGrid10& grid) {
  PackedGrid words(kPackedGrid10Words);
  for (size_t index = 0; index < IntGrid10::kCount; ++index) {
    // The grid keeps Cr before Cb, but a word has Cb above Cr. The words between tiles stay 0.
    const auto [y, cr, cb] = grid.At(index);
    words[TiledPosition(index)] = PackWord({y, cb, cr});
  }
  return words;
}

IntGrid10 UnpackGrid10(std::span<const uint32_t, kPackedGrid10Words> words) {
  IntGrid10 grid;
  for (size_t index = 0; index < IntGrid10::kCount; ++index) {
    const uint32_t word = words[TiledPosition(index)];
    const int32_t y = (word >> 2 * kFieldBits) & kFieldMask;
    grid.Set(index, {y, SignedField(word), SignedField(word >> kFieldBits)});
  }
  return grid;
}

PackedGrid PackGrid9Ycc(const Grid9& grid) { return PackDensely(grid, RgbToYcc10); }

PackedGrid PackGrid10Ycc(const Grid10& grid, YccSet set) {
  IntGrid10 fields;
  for (size_t index = 0; index < Grid10::kCount; ++index) {
    fields.Set(index, ToIntGridPoint(grid.At(index), set));
  }
  return PackGrid10(fields);
}

PackedGrid PackGrid17Ycc(const Grid17& grid, YccSet set) {
  return PackDensely(
      grid, [set](const Triple<double>& rgb) { return RoundToFields(ToYcc(rgb, set, 4)); });
}

// A value outside 0 to 65535 takes the nearer end, and one that is not a number becomes 0, so the
// cast cannot overflow.
std::vector<uint16_t> RoundGrid33(const Grid33& grid) {
  std::vector<uint16_t> values(grid.Values().size());
  std::ranges::transform(grid.Values(), values.begin(), [](double value) {
    return static_cast<uint16_t>(Round(Limit(value, 0, std::numeric_limits<uint16_t>::max())));
  });
  return values;
}

}  // namespace qvk
