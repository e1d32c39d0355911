#pragma once

#include <string>
#include <string_view>

namespace qvk::os {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// False for a surrogate, and for a number past the end of Unicode.
bool IsCharacter(char32_t number);

// The length of the longest front of the text that is well-formed UTF-8.
size_t ValidUtf8Length(std::string_view text);

inline bool IsValidUtf8(std::string_view text) { return ValidUtf8Length(text) == text.size(); }

// A number that is no Unicode character is appended as the replacement character.
void AppendUtf8(std::string& text, char32_t character);

std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace qvk::os
