#include "parsers/wbd_file.h"
#include "support/document.h"

namespace qvk::test {
namespace {

const Bytes kValues = {2, 1, 4, 3, 6, 5, 8, 7};
const std::string kFullName(32, 'n');

}  // namespace

TEST_CASE("each WBD version has its model, byte order and name") {
  const struct {
    std::string label;
    Bytes file;
    uint32_t model;
    std::string name;
    Bytes data;
  } cases[] = {
      {"version 1 stays big-endian", Sized(Join({Be32(1), Be32(0xAAAA0102)}), 100),
       kCameraModelWbd01, "", Sized({1, 2}, 48)},
      {"version 2", ShortWbdFile(2), kCameraModelWbd02, "", kValues},
      {"version 6", ShortWbdFile(6), kCameraModelWbd06, "", Join({Zeros(12), kValues})},
      {"version 7 has no name", WbdFile(7, "shade"), kCameraModelWbd07, "", kValues},
      {"version 8", WbdFile(8, "shade"), kCameraModelWbd08, "shade", kValues},
      {"ends before the name", ShortWbdFile(15), kCameraModelWbd15, "", kValues},
      {"ends inside the name", Sized(WbdFile(9, "shade"), 483), kCameraModelWbd09, "sha", kValues},
      {"name without a NUL", Join({WbdFile(9, kFullName), Text("tail")}), kCameraModelWbd09,
       kFullName, kValues},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    const auto document = Document::FromBuffer(kKindWBD, c.file);
    CHECK(document.GetNumber(kPropCameraModelId) == c.model);
    CHECK(document.Get(kPropDataName) == Sized(Text(c.name), c.name.size() + 1));
    CHECK(document.Get(kPropDataBlock) == DataBlock(c.name, c.data));
    CHECK(document.Size(kPropDataBlock20).status ==
          (c.model == kCameraModelWbd06 ? kErrNone : kErrInvalidParameter));
  }
}

TEST_CASE("a WBD file of an unknown version, or too short for its own, does not open") {
  for (const Bytes& file : {ShortWbdFile(0), ShortWbdFile(16), Sized(ShortWbdFile(2), 11),
                            Sized(Be32(1), 99), Bytes{0, 0, 0}}) {
    CHECK(Document::FromBuffer(kKindWBD, file).OpenStatus() == kErrInvalidParameter);
  }
}

TEST_CASE("a WBD write-back has 512 bytes and leaves the rest of the stream") {
  const auto document = Document::FromBuffer(kKindWBD, Join({WbdFile(9, kFullName), Text("tail")}));
  CHECK(document.Reflect() == kErrNone);
  CHECK(document.Buffer() == Join({WbdFile(9, kFullName), Text("tail")}));

  CHECK(document.Set(kPropDataBlock, DataBlock("sun", Sized({0xCD, 0xAB}, 8))) == kErrNone);
  CHECK(document.Reflect() == kErrNone);
  CHECK(document.Buffer() ==
        Join({Sized({0, 0, 0, 9, 0xAB, 0xCD}, 480), Sized(Text("sun"), 32), Text("tail")}));
}

TEST_CASE("the camera model decides a WBD document's size and whether it is written") {
  FakeStream stream(ShortWbdFile(7));
  const auto document = Document::FromStream(kKindWBD, stream);
  CHECK(document.Reflect() == kErrNotSupported);
  CHECK(document.Set(kPropCameraModelId, Le32(kCameraModelWbd06)) == kErrNone);
  CHECK(document.Get(kPropDataBlock20) == DataBlock("", Sized(kValues, 20)));
  CHECK(document.Set(kPropCameraModelId, Le32(kCameraModelWbd08)) == kErrNone);
  CHECK(document.Reflect() == kErrNone);
  CHECK(stream.content == WbdFile(8, ""));
}

TEST_CASE("a WBD name takes 31 characters by itself and 30 inside a block") {
  const auto document = Document::FromBuffer(kKindWBD, WbdFile(9, "shade"));
  CHECK(document.Set(kPropDataName, Text(kFullName.substr(1))) == kErrNone);
  CHECK(document.GetText(kPropDataName) == kFullName.substr(1));
  CHECK(document.Set(kPropDataBlock, DataBlock(kFullName.substr(2), kValues)) == kErrNone);
  CHECK(document.GetText(kPropDataName) == kFullName.substr(2));
  CHECK(document.Set(kPropDataBlock, DataBlock(kFullName.substr(1), kValues)) == kErrNone);
  CHECK(document.GetText(kPropDataName).empty());
}

TEST_CASE("a refused WBD call changes nothing") {
  const auto document = Document::FromBuffer(kKindWBD, WbdFile(9, "shade"));
  CHECK(document.SetText(kPropDataName, kFullName) == kErrInvalidParameter);
  CHECK(document.Set(kPropDataBlock, Zeros(47)) == kErrInvalidParameter);
  CHECK(document.Set(kPropDataBlock, Zeros(49)) == kErrInvalidParameter);
  CHECK(document.Set(kPropCameraModelId, Le32(kFlashModel01)) == kErrInvalidParameter);
  CHECK(document.Set(kPropCameraModelId, Sized(Le32(kCameraModelWbd02), 3)) ==
        kErrInvalidParameter);
  CHECK(document.Set(kPropSourceName, {0}) == kErrPropertyUnavailable);
  CHECK(document.GetStatus(kPropDataBlock, 49) == kErrInvalidParameter);
  CHECK(document.GetStatus(kPropDataName, 5) == kErrInvalidParameter);
  CHECK(document.GetNumber(kPropCameraModelId) == kCameraModelWbd09);
  CHECK(document.Get(kPropDataBlock) == DataBlock("shade", kValues));
}

}  // namespace qvk::test
