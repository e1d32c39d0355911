#include "support/document.h"

namespace qvk::test {
namespace {

std::vector<std::string> SourceNames(const std::string& text) {
  const auto document = Document::FromBuffer(kKindMRK, Text(text));
  std::vector<std::string> names;
  for (uint32_t i = 0; document.Size(kPropSourceName, i).status == kErrNone; ++i) {
    names.push_back(document.GetText(kPropSourceName, i));
  }
  return names;
}

}  // namespace

TEST_CASE("an MRK text lists the source names of its sections") {
  using namespace std::string_literals;
  const struct {
    std::string label;
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"images first within each section",
       "[a]\nDAT SRC = d1\nIMG SRC = i1\nIMG SRC = i2\n[b]\nDAT SRC = d2\nIMG SRC = i3",
       {"i1", "i2", "d1", "i3", "d2"}},
      {"before any section", "IMG SRC = x\n [a]\nIMG SRC = y\n", {}},
      {"any line ending", "\r\n[a]\rIMG SRC = x\r\n\r\n\nIMG SRC = y\r", {"x", "y"}},
      {"the key is exact", "[a]\nimg src = x\nIMG  SRC = x\n IMG SRC = x\nIMG SRC =x", {}},
      {"quotes",
       "[a]\nIMG SRC = \"a b\" c\nIMG SRC = \"open\nIMG SRC = x\"y\nIMG SRC = ",
       {"a b", "open", "x\"y", ""}},
      {"brackets and tabs", "[a]\n\t<IMG SRC = x<y>z>", {"xyz"}},
      {"backslashes", "[a]\nIMG SRC = x\\>y\\\\<z\\\nIMG SRC = \\\tw", {"x>y\\z", "\tw"}},
      {"a long value", "[a]\nIMG SRC = " + std::string(300, 'v'), {std::string(255, 'v')}},
      {"a line is cut before it is filtered",
       "[a]\n" + std::string(499, '<') + "IMG SRC = abcd\nIMG SRC = e",
       {"ab", "e"}},
      {"a NUL ends the text", "[a]\nIMG SRC = x\0y\nIMG SRC = z"s, {"x"}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    CHECK(SourceNames(c.text) == c.names);
  }
}

TEST_CASE("an MRK document checks index and size, ignores sets and is never written") {
  const auto document = Document::FromBuffer(kKindMRK, Text("[a]\nIMG SRC = a.jpg"));
  CHECK(document.SetText(kPropSourceName, "b") == kErrNone);
  CHECK(document.Size(kPropSourceName) == SizeAnswer{kErrNone, kDataTypeString, 6});
  CHECK(document.Size(kPropSourceName, UINT32_MAX) ==
        SizeAnswer{kErrPropertyUnavailable, kDataTypeString, 0});
  CHECK(document.GetStatus(kPropSourceName, 5) == kErrInvalidParameter);
  CHECK(document.GetStatus(kPropSourceName, 6, 1) == kErrPropertyUnavailable);
  CHECK(document.Get(kPropCameraModelId) == Zeros(4));
  CHECK(document.Reflect() == kErrNotSupported);
}

}  // namespace qvk::test
