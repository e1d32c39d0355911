/*
 * Exercises the exported functions at their limits: calls after termination, the highest reference
 * count, failed creates, null arguments and a failed get. The library must already be running when
 * the cases start. The first case stops it and starts it again, so that the others still find it
 * running.
 */
#include "parsers/wbd_file.h"
#include "support/document.h"

namespace qvk::test {
namespace {

// An address that is not null but belongs to no handle. It shows whether an output was
// overwritten, and serves as a handle that must be refused before it is used.
QvkLxpRef StaleRef() {
  static int anything;
  return reinterpret_cast<QvkLxpRef>(&anything);
}

}  // namespace

TEST_CASE("after termination a live handle can still be written back and released") {
  // Being refused here proves that the library is already running.
  CHECK(QvkLxpInitialize() == kErrWrongState);
  const auto document = Document::FromBuffer(kKindWBD, WbdFile(9, "shade"));
  CHECK(document.SetText(kPropDataName, "sun") == kErrNone);
  CHECK(QvkLxpTerminate() == kErrNone);
  CHECK(QvkLxpTerminate() == kErrNone);

  CHECK(document.Size(kPropDataName).status == kErrWrongState);
  CHECK(document.SetText(kPropDataName, "x") == kErrWrongState);
  // Both the handle and the buffer are bad as well, so this status shows that the state is checked
  // first.
  CHECK(QvkLxpGetPropertyData(StaleRef(), kPropDataName, 0, 0, nullptr) == kErrWrongState);
  CHECK(Document::FromBuffer(kKindMRK, {'['}).OpenStatus() == kErrWrongState);
  // Counting goes on after termination: from the document's own reference to 2 and back to 1.
  CHECK(QvkLxpRetain(document.Ref()) == 2);
  CHECK(QvkLxpRelease(document.Ref()) == 1);
  CHECK(document.Reflect() == kErrNone);
  // The buffer holds the name set before termination; the refused "x" left no trace.
  CHECK(document.Buffer() == WbdFile(9, "sun"));

  REQUIRE(QvkLxpInitialize() == kErrNone);
  CHECK(document.GetText(kPropDataName) == "sun");
}

TEST_CASE("the reference count stops at 65,535") {
  const auto document = Document::FromBuffer(kKindMRK, {'['});
  // The document holds the first reference, so the loop ends with the count at 65,534 and the next
  // retain reaches the limit.
  for (int i = 2; i < 65535; ++i) QvkLxpRetain(document.Ref());
  CHECK(QvkLxpRetain(document.Ref()) == 65535);
  CHECK(QvkLxpRetain(document.Ref()) == kRefCountInvalid);
  // The refused retain was not counted, so one release gives 65,534. The loop below stops at 1,
  // which is the document's own reference.
  CHECK(QvkLxpRelease(document.Ref()) == 65534);
  while (QvkLxpRelease(document.Ref()) > 1) continue;
}

TEST_CASE("a failed create call clears its output, unless the host buffer itself is refused") {
  // Static, so that the lambdas can use it without a capture; with one they would not convert to
  // function pointers.
  static uint8_t byte;
  const struct {
    std::string label;
    uint32_t (*create)(QvkLxpRef*);
    uint32_t status;
    // What the output holds after the call: null where it is cleared, StaleRef() where it must
    // stay untouched.
    QvkLxpRef output = nullptr;
  } cases[] = {
      {"null path", [](auto out) { return QvkLxpCreateRef(nullptr, 2, 0, out); }, 96},
      {"null wide path", [](auto out) { return QvkLxpCreateRefEx(nullptr, 2, 0, out); }, 96},
      {"null callbacks", [](auto out) { return QvkLxpCreateRefWithStream(nullptr, kKindTCD, out); },
       96},
      {"empty, kind 0", [](auto out) { return QvkLxpCreateEmptyRef(0, 0, out); }, 96},
      {"empty, kind .ABC", [](auto out) { return QvkLxpCreateEmptyRef(0x2E414243, 0, out); }, 44},
      {"empty TCD", [](auto out) { return QvkLxpCreateEmptyRef(kKindTCD, 0, out); }, 1},
      {"buffer, kind 0",
       [](auto out) { return QvkLxpCreateRefFromUserBuffer(&byte, 1, 0, 0, out); }, 96},
      {"null buffer",
       [](auto out) { return QvkLxpCreateRefFromUserBuffer(nullptr, 1, kKindTCD, 0, out); }, 96,
       StaleRef()},
      {"empty buffer",
       [](auto out) { return QvkLxpCreateRefFromUserBuffer(&byte, 0, kKindTCD, 0, out); }, 96,
       StaleRef()},
  };
  for (const auto& c : cases) {
    CAPTURE(c.label);
    // Starts out as non-null, or clearing it could not be seen.
    QvkLxpRef out = StaleRef();
    CHECK(c.create(&out) == c.status);
    CHECK(out == c.output);
    // A null output outranks the row's other fault, even where that has a status of its own, such
    // as 44 or 1.
    CHECK(c.create(nullptr) == kErrInvalidParameter);
  }
}

TEST_CASE("null handles and null pointers are refused") {
  const auto document = Document::FromBuffer(kKindWBD, ShortWbdFile(2));
  const QvkLxpRef ref = document.Ref();
  uint32_t word = 0;
  PropertyDesc desc{};
  // Each call with a live handle has one null pointer, so nothing else explains the refusal. All
  // calls run before the loop begins.
  for (const uint32_t status : {
           QvkLxpGetPropertySize(nullptr, kPropCameraModelId, 0, &word, &word),
           QvkLxpGetPropertySize(ref, kPropCameraModelId, 0, nullptr, &word),
           QvkLxpGetPropertySize(ref, kPropCameraModelId, 0, &word, nullptr),
           QvkLxpGetPropertyData(ref, kPropCameraModelId, 0, 4, nullptr),
           QvkLxpSetPropertyData(ref, kPropCameraModelId, 0, 4, nullptr),
           QvkLxpSetPropertyData(ref, kPropDataName, 0, 0, nullptr),
           QvkLxpGetPropertyDesc(ref, kPropCameraModelId, nullptr),
           QvkLxpReflectProperty(nullptr),
       }) {
    CHECK(status == kErrInvalidParameter);
  }
  CHECK(QvkLxpRetain(nullptr) == kRefCountInvalid);
  CHECK(QvkLxpRelease(nullptr) == kRefCountInvalid);
  // With a valid pointer the same call gets a different status, so the refusal above was due to
  // the null.
  CHECK(QvkLxpGetPropertyDesc(ref, kPropCameraModelId, &desc) == kErrNotSupported);
}

TEST_CASE("a get clears the host's buffer even when it fails") {
  // Filled with 0xFF, so that a byte left uncleared would show.
  Bytes out(8, 0xFF);
  CHECK(Document::FromBuffer(kKindMRK, {'['}).GetInto(kPropDataName, out) ==
        kErrPropertyUnavailable);
  CHECK(out == Zeros(8));
}

}  // namespace qvk::test
