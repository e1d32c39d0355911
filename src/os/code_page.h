#pragma once

#include <string>
#include <string_view>

namespace qvk::os {

// Conversions between UTF-8 and the system's ANSI code page, which on POSIX is UTF-8 itself.
// A text ends at its first NUL. What is malformed, or has no place in the code page, comes out as
// the system's replacement character. They throw std::bad_alloc when the system cannot convert.
std::string Utf8ToAnsi(std::string_view text);
std::string AnsiToUtf8(std::string_view text);

}  // namespace qvk::os
