#pragma once

#include <string_view>
#include <vector>

namespace qvk {

// A text with k separators has k + 1 parts, some of which may be empty.
inline std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t end = text.find_first_of(separators);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

}  // namespace qvk
