/*
 * Copies arrays of one element type, in argument order, into a single array sized by their summed
 * counts.
 */
#pragma once

#include <algorithm>
#include <array>

namespace qvk {

// Joins constant tables.
template <typename Element, size_t... Counts>
constexpr auto Concat(const std::array<Element, Counts>&... tables) {
  std::array<Element, (Counts + ...)> all{};
  auto next = all.begin();
  ((next = std::copy(tables.begin(), tables.end(), next)), ...);
  return all;
}

}  // namespace qvk
