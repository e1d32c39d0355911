#include "parsers/wbd_file.h"
#include "support/document.h"

namespace qvk::test {

TEST_CASE("a TCD file has values only at exactly its version's length") {
  const Bytes first = Sized(Join({Be32(1), Be32(0xAAAA0102), Zeros(88), Be32(0x0304)}), 100);
  const Bytes second = Join({Be32(2), Be16(0x0102), Zeros(146), Be16(0x0304)});
  const struct {
    std::string label;
    Bytes file;
    uint32_t model;
    Bytes data;
  } cases[] = {
      {"version 1", first, kCameraModelWbd01, Join({{2, 1}, Zeros(44), {4, 3}})},
      {"version 2", second, kCameraModelWbd03, Join({{2, 1}, Zeros(146), {4, 3}})},
      {"one byte more", Sized(first, 101), kCameraModelWbd01, {}},
      {"one byte less", Sized(second, 153), kCameraModelWbd03, {}},
      {"unknown version", Sized(Be32(3), 100), 0, {}},
      {"no whole version word", {0, 0, 1}, 0, {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    const auto document = Document::FromBuffer(kKindTCD, c.file);
    CHECK(document.GetNumber(kPropCameraModelId) == c.model);
    CHECK(document.Get(kPropDataBlock) == DataBlock("", c.data));
  }
}

TEST_CASE("a TCD document ignores sets, refuses short buffers and is never written") {
  const auto document = Document::FromBuffer(kKindTCD, Sized(Be32(1), 100));
  CHECK(document.Set(kPropCameraModelId, Le32(kCameraModelWbd03)) == kErrNone);
  CHECK(document.GetNumber(kPropCameraModelId) == kCameraModelWbd01);
  CHECK(document.Size(kPropDataBlock) == SizeAnswer{kErrNone, kDataTypeByteBlock, 88});
  CHECK(document.GetStatus(kPropDataBlock, 87) == kErrInvalidParameter);
  CHECK(document.GetStatus(kPropDataBlock, 89) == kErrNone);
  CHECK(document.GetStatus(kPropCameraModelId, 3) == kErrInvalidParameter);
  CHECK(document.Size(kPropDataName) == SizeAnswer{kErrPropertyUnavailable, 0, 0});
  CHECK(document.Reflect() == kErrNotSupported);
}

}  // namespace qvk::test
