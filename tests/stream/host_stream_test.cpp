#include "parsers/wbd_file.h"
#include "support/document.h"

namespace qvk::test {

TEST_CASE("a stream that fails while it is read fails the create call") {
  const struct {
    std::string label;
    void (*spoil)(FakeStream&);
    uint32_t status;
  } cases[] = {
      {"length", [](FakeStream& s) { s.lengthStatus = 901; }, 901},
      {"seek", [](FakeStream& s) { s.seekStatus = 902; }, 902},
      {"read", [](FakeStream& s) { s.readStatus = 903; }, 903},
      {"ends early", [](FakeStream& s) { s.claimedLength = 513; }, kErrReadFailed},
      {"claims 4 GiB", [](FakeStream& s) { s.claimedLength = UINT32_MAX; }, kErrReadFailed},
      {"no read", [](FakeStream& s) { s.callbacks.read = nullptr; }, kErrStreamCallbackMissing},
  };
  for (const auto& c : cases) {
    for (const uint32_t kind : {kKindTCD, kKindWBD, kKindMRK}) {
      CAPTURE(c.label);
      CAPTURE(kind);
      FakeStream stream(WbdFile(9, "shade"));
      c.spoil(stream);
      CHECK(Document::FromStream(kind, stream).OpenStatus() == c.status);
    }
  }
}

TEST_CASE("partial reads and writes are continued, and a count is never more than was asked") {
  FakeStream stream(WbdFile(9, "shade"));
  stream.position = 100;
  SUBCASE("three bytes a call") { stream.mostPerCall = 3; }
  SUBCASE("overstated counts") { stream.countSurplus = 1000; }
  const auto document = Document::FromStream(kKindWBD, stream);
  CHECK(document.GetText(kPropDataName) == "shade");
  CHECK(document.SetText(kPropDataName, "sun") == kErrNone);
  CHECK(document.Reflect() == kErrNone);
  CHECK(stream.content == WbdFile(9, "sun"));
}

TEST_CASE("a document of several chunks is read whole") {
  Bytes text(5'000'000, '\n');
  text[0] = '[';
  FakeStream stream(Join({text, Text("IMG SRC = last")}));
  CHECK(Document::FromStream(kKindMRK, stream).GetText(kPropSourceName) == "last");
}

TEST_CASE("a failed write-back is reported") {
  FakeStream stream(WbdFile(9, "shade"));
  const auto document = Document::FromStream(kKindWBD, stream);
  SUBCASE("nothing is written after a failed seek") {
    stream.seekStatus = 902;
    CHECK(document.Reflect() == 902);
    CHECK(stream.writes == 0);
  }
  SUBCASE("the host's status is passed on") {
    stream.writeStatus = 904;
    CHECK(document.Reflect() == 904);
  }
  SUBCASE("a write that takes nothing") {
    stream.mostPerCall = 0;
    CHECK(document.Reflect() == kErrWriteFailed);
  }
}

TEST_CASE("a host buffer that is too small for the write-back stays as it was") {
  const Bytes file = Sized(WbdFile(9, "shade"), 511);
  const auto document = Document::FromBuffer(kKindWBD, file);
  CHECK(document.SetText(kPropDataName, "sun") == kErrNone);
  CHECK(document.Reflect() == kErrWriteFailed);
  CHECK(document.Buffer() == file);
}

TEST_CASE("a forward-only stream is read, but never appended to") {
  FakeStream stream(WbdFile(9, "shade"));
  stream.callbacks.seek = nullptr;
  stream.callbacks.tell = nullptr;
  const auto document = Document::FromStream(kKindWBD, stream);
  CHECK(document.GetText(kPropDataName) == "shade");
  CHECK(document.Reflect() == kErrStreamCallbackMissing);
  CHECK(stream.writes == 0);
}

TEST_CASE("a stream that can only write opens empty and is written once") {
  FakeStream stream;
  stream.callbacks = {&stream, nullptr, stream.callbacks.write, nullptr, nullptr, nullptr};
  const auto document = Document::FromStream(kKindWBD, stream);
  CHECK(document.Get(kPropDataBlock) == DataBlock("", {}));
  CHECK(document.Set(kPropCameraModelId, Le32(kCameraModelWbd10)) == kErrNone);
  CHECK(document.Reflect() == kErrNone);
  CHECK(document.Reflect() == kErrStreamCallbackMissing);
  CHECK(stream.content == Sized(Be32(10), 512));
}

}  // namespace qvk::test
