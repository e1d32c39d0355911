#include "os/code_page.h"

#include "os/utf8.h"

namespace qvk::os {

std::string Utf8ToAnsi(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string result;
  while (true) {
    const size_t valid = ValidUtf8Length(text);
    result.append(text.substr(0, valid));
    if (valid == text.size()) return result;
    AppendUtf8(result, kReplacementCharacter);
    text.remove_prefix(valid + 1);
  }
}

std::string AnsiToUtf8(std::string_view text) { return Utf8ToAnsi(text); }

}  // namespace qvk::os
