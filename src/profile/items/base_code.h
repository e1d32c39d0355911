// What the value of kItemBaseCode decides.
#pragma once

#include "profile/items/item_store.h"

namespace qvk {

struct LastWords {
  uint32_t word1034;
  uint32_t word1035;
};

struct BaseCodeRules {
  uint16_t code;
  uint32_t blobSegment;
  // Channel 1 takes the second YCbCr set, and the first of kItemBlockFlags may be 0.
  bool plain;
  bool refusedByGroupA;  // in version 3
  // The defaults of the words; the last two differ for the classes with large grids.
  uint32_t word1030;
  LastWords lastWords;
  LastWords lastWordsOfLargeGrids;

  LastWords DefaultLastWords(bool largeGrids) const {
    return largeGrids ? lastWordsOfLargeGrids : lastWords;
  }
};

// clang-format off
inline constexpr BaseCodeRules kBaseCodeRules[] = {
    // code segment plain  refused 0x1030 0x1034 and 0x1035
    {129,   0,      true,  false,  3,     {4, 4}, {2, 3}},
    {130,   1,      false, false,  3,     {4, 4}, {2, 4}},
    {131,   2,      false, false,  3,     {4, 4}, {2, 3}},
    {132,   3,      true,  false,  0,     {2, 2}, {2, 2}},
    {133,   4,      false, false,  3,     {2, 2}, {2, 2}},
    {136,   5,      false, true,   3,     {1, 1}, {1, 1}},
};
inline constexpr BaseCodeRules kOtherBaseCodeRules =
    {0,     0,      false, false,  3,     {4, 4}, {2, 3}};
// clang-format on

inline const BaseCodeRules& BaseCodeRulesOf(const ItemStore& items) {
  const auto code = items.NumberOrZero<uint16_t>(kItemBaseCode);
  for (const BaseCodeRules& rules : kBaseCodeRules) {
    if (rules.code == code) return rules;
  }
  return kOtherBaseCodeRules;
}

}  // namespace qvk
