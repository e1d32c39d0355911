#pragma once

#include <algorithm>
#include <string_view>

namespace qvk {

// Whether the text, narrow or wide, is the given upper-case ASCII text in any case.
template <typename Text>
bool EqualsIgnoringCase(Text text, std::string_view upperCase) {
  const auto toUpper = [](int unit) {
    return unit >= 'a' && unit <= 'z' ? unit - 'a' + 'A' : unit;
  };
  return std::ranges::equal(text, upperCase, {}, toUpper);
}

}  // namespace qvk
