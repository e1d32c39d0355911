#include "os/code_page.h"

#include "os/utf8.h"
#include "support/bytes.h"

namespace qvk::test {

TEST_CASE("only well-formed UTF-8 is valid") {
  CHECK(os::IsValidUtf8("a\xC3\xA9\xE2\x82\xAC\xF4\x8F\xBF\xBF"));
  // A lone trail, a cut sequence, two overlong forms, a surrogate, and a number past the last.
  for (const std::string text :
       {"\xA9", "\xE2\x82", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    CHECK(os::ValidUtf8Length("ab" + text + "c") == 2);
  }
}

TEST_CASE("UTF-16 becomes UTF-8, and a lone surrogate the replacement character") {
  CHECK(os::Utf16ToUtf8(u"a\u00E9\u20AC\U0001F4F7") == "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xB7");
  CHECK(os::Utf16ToUtf8(std::u16string{0xD83D, u'x'}) == "\xEF\xBF\xBDx");
}

TEST_CASE("text goes through the ANSI code page up to its first NUL") {
  using namespace std::string_literals;
#ifdef _WIN32
  const std::string ansi = "\xE9\x80";
  CHECK(os::Utf8ToAnsi("\xE6\x97\xA5") == "?");
#else
  const std::string ansi = "\xC3\xA9\xE2\x82\xAC";
  CHECK(os::AnsiToUtf8("x\xE9y") == "x\xEF\xBF\xBDy");
#endif
  CHECK(os::Utf8ToAnsi("\xC3\xA9\xE2\x82\xAC\0x"s) == ansi);
  CHECK(os::AnsiToUtf8(ansi) == "\xC3\xA9\xE2\x82\xAC");
  CHECK(os::AnsiToUtf8("").empty());
}

}  // namespace qvk::test
